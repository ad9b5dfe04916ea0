#pragma once

// The simulator's generic scale as tests and benchmarks set it up: the frame
// STX, E (stable) or M (moving), the weight in 7 characters ("012.345"), ETX;
// three decimals. Header only, so the benchmarks can use it by path.

#include "TBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <QString>

namespace desossa::teste {

// A frame of the generic scale.
inline QString quadroGenerico(const char* peso, char estab = 'E')
{
    using namespace Qt::StringLiterals;
    return u"\x02"_s + QChar::fromLatin1(estab) + QString::fromLatin1(peso) + u"\x03"_s;
}

// The generic routine set directly on a scale object.
inline TBalanca balancaGenerica()
{
    using namespace Qt::StringLiterals;
    TBalanca b;
    b.PosicaoCaracterEstabilizacao = 2;
    b.CaracterPesoEstavel = u"E"_s;
    b.PosicaoInicioPeso = 3;
    b.TamanhoPeso = 7;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    return b;
}

// The frame layout in the terminal's parameters (stabilisation used).
inline void layoutGenerico(TParametrizacaoPeriferico& p)
{
    using namespace Qt::StringLiterals;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = u"E"_s;
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
}

// A parametrised terminal with the generic scale on `comunicacao` ("S"
// serial at 9600 8N1, "I" TCP), framed by STX and ETX.
inline TParametrizacaoPeriferico parametrosBalancaGenerica(const QString& comunicacao)
{
    using namespace Qt::StringLiterals;
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = u"G"_s;
    p.balancaComunicacao = comunicacao;
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    layoutGenerico(p);
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    return p;
}

} // namespace desossa::teste
