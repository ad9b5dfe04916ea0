#!/usr/bin/env bash
# Deboning weighing report benchmark (./desossa bench report): a throwaway
# cluster with the demo data (cluster.sh), then a generated order 9500 of
# 10,000 weighings over 40 products, 2 species and 4 carcass qualities, and
# bench_relatorio against it. Its last lines are "report-pdf ms: N" (analytic
# report with the quality break, statements to finished PDF file) and
# "export-xlsx ms: N" (the same weighings to a spreadsheet file).
BENCH_NOME=relatorio.sh
BENCH_PROGRAMA=bench_relatorio
# shellcheck source=bench/cluster.sh
source "$(dirname "${BASH_SOURCE[0]}")/cluster.sh"

admin_psql postgres -c "create database desossa_relatorio template desossa_modelo"
admin_psql postgres -c "alter database desossa_relatorio set search_path = oracle, pg_catalog, public" \
                    -c "alter database desossa_relatorio set datestyle = 'ISO, DMY'"
admin_psql desossa_relatorio <<'SQL'
select setseed(0.13);
insert into korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
select 4, 'DESCARTE' where not exists (select 1 from korva_pec.qualidade_carcaca where id_qualidade_carcaca = 4);
insert into korva_ven.produto (sequencial_produto, codigo_produto, descricao, tara_gancheira, tara_carretilha)
select 100 + n, 'B' || lpad(n::text, 3, '0'), 'CORTE DE BENCHMARK ' || n, 1.5, 3.3
  from generate_series(1, 40) n;
insert into korva_pcp.ordem_producao (id_ordem_producao, id_procedencia, codigo_empresa, sequencial_produto,
                                      codigo_unidade_medida, data, quantidade, situacao, placa, numero_certificado)
values (9500, 1, 1, 101, 'KG', current_date, 10000, 'A', 'BEN0C01', 'GTA 00.000.000');
insert into korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, id_especie_gado,
                                       sequencial_produto, id_qualidade_carcaca, tara_gancheira, tara_carretilha,
                                       tara_balancim, data_movimento, nome_terminal, usuario)
select 500000 + n, 9500, n, round((15 + random() * 30)::numeric, 3), 1 + n % 2, 101 + n % 40,
       1 + (n / 80) % 4, 1.5, 3.3, 0, current_date + n * interval '2 seconds', 'DESOSSA01', 'operador'
  from generate_series(1, 10000) n;
analyze korva_pec.pesagem_desossa;
SQL

DESOSSA_BENCH_HOST=$dir DESOSSA_BENCH_USER=desossa_admin DESOSSA_BENCH_PASSWORD_FILE=$secrets/admin.senha \
DESOSSA_BENCH_DB=desossa_relatorio QT_QPA_PLATFORM=offscreen \
  "$BUILD/bench/$BENCH_PROGRAMA" "$@"
