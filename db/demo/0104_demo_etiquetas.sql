-- Demonstration label layouts of the label engine, beside those of
-- 0100_demo.sql (1 to 4): the deboning entry label of an order written both
-- ways, with accented text, so that either can be put on the line
-- (korva_pcp.linha_producao.id_layout_etq_entrada_desossa) or tried on the
-- demo terminal's printer port (LPT1, a file under .data/dispositivos).
--   5  ZPL template per resolution (203/300/600 dpi), UTF-8 (^CI28)
--   6  field list, code page 1252 (^CI27), one fixed-width record
-- Same rules as 0100_demo.sql: no colon other than the binds, quoted
-- upper-case result columns.

INSERT INTO korva_ven.layout_exp
    (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo, novo_layout,
     layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi, data_utilizacao)
VALUES
    (5, 'ETIQUETA ENTRADA DESOSSA - MODELO ZPL (203/300/600 DPI)', 'ETQ', 'ZPL', 'Z', 1,
'SELECT lp.descricao AS "LINHA",
       to_char(t.id_tabela_pcp, ''FM000000'') AS "OP",
       t.descricao AS "DESCRICAO_OP",
       coalesce(p.descricao, ''SEM PRODUTO'') AS "PRODUTO",
       to_char(localtimestamp(0), ''DD/MM/YYYY HH24"h"MI'') AS "EMISSAO"
  FROM korva_pcp.ordem_producao o
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = o.sequencial_produto
 WHERE o.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS numeric)',
     1, 1,
'^XA^CI28^PW812^LL406^LH0,0
^FO20,20^A0N,34,34^FDENTRADA NA DESOSSA - PRODUÇÃO^FS
^FO20,70^A0N,26,26^FDLinha <<LINHA>>^FS
^FO20,110^A0N,30,30^FDOP <<OP>> - <<DESCRICAO_OP>>^FS
^FO20,160^A0N,30,30^FDMatéria-prima: <<PRODUTO>>^FS
^FO20,210^A0N,24,24^FDEmissão <<EMISSAO>>^FS
^FO20,260^BY2^BCN,90,Y,N,N^FD<<OP>>^FS
^XZ',
'^XA^CI28^PW1218^LL609^LH0,0
^FO30,30^A0N,51,51^FDENTRADA NA DESOSSA - PRODUÇÃO^FS
^FO30,105^A0N,39,39^FDLinha <<LINHA>>^FS
^FO30,165^A0N,45,45^FDOP <<OP>> - <<DESCRICAO_OP>>^FS
^FO30,240^A0N,45,45^FDMatéria-prima: <<PRODUTO>>^FS
^FO30,315^A0N,36,36^FDEmissão <<EMISSAO>>^FS
^FO30,390^BY3^BCN,135,Y,N,N^FD<<OP>>^FS
^XZ',
'^XA^CI28^PW2436^LL1218^LH0,0
^FO60,60^A0N,102,102^FDENTRADA NA DESOSSA - PRODUÇÃO^FS
^FO60,210^A0N,78,78^FDLinha <<LINHA>>^FS
^FO60,330^A0N,90,90^FDOP <<OP>> - <<DESCRICAO_OP>>^FS
^FO60,480^A0N,90,90^FDMatéria-prima: <<PRODUTO>>^FS
^FO60,630^A0N,72,72^FDEmissão <<EMISSAO>>^FS
^FO60,780^BY6^BCN,270,Y,N,N^FD<<OP>>^FS
^XZ',
     NULL),
    (6, 'ETIQUETA ENTRADA DESOSSA - LISTA DE CAMPOS COM ACENTOS (ZEBRA 203 DPI)', 'ETQ', 'ZPL', 'E', 1,
'SELECT t.id_tabela_pcp AS "OP",
       t.descricao AS "DESCRICAO_OP",
       lp.descricao AS "LINHA",
       o.data AS "DATA_PRODUCAO"
  FROM korva_pcp.ordem_producao o
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
 WHERE o.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS numeric)',
     1, 0, NULL, NULL, NULL, NULL);

INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
    (601, 6, 1, 0), (602, 6, 2, 0), (603, 6, 3, 0), (604, 6, 4, 1), (605, 6, 5, 0);

INSERT INTO korva_ven.layout_exp_campo
    (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES
    (6001, 601, 1, 'C', NULL, NULL, '^XA^CI27^PW812^LL406^LH0,0', 'INICIO', 0),
    (6002, 602, 1, 'C', NULL, NULL, '^FO20,20^A0N,34,34^FDENTRADA NA DESOSSA - PRODUÇÃO^FS', 'TITULO', 0),
    (6003, 603, 1, 'C', NULL, NULL, '^FO20,80^A0N,30,30^FDOP ', NULL, 0),
    (6004, 603, 2, 'V', 'FM000000', 6, 'OP', 'ORDEM', 0),
    (6005, 603, 3, 'C', NULL, NULL, ' - ', NULL, 0),
    (6006, 603, 4, 'V', NULL, 40, 'DESCRICAO_OP', 'DESCRICAO OP', 0),
    (6007, 603, 5, 'C', NULL, NULL, '^FS', NULL, 0),
    -- fixed-width record: each part padded to its width
    (6008, 604, 1, 'C', NULL, 22, '^FO20,140^A0N,26,26^FD', NULL, 0),
    (6009, 604, 2, 'V', NULL, 20, 'LINHA', 'LINHA', 0),
    (6010, 604, 3, 'C', NULL, 11, ' Produção ', NULL, 0),
    (6011, 604, 4, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'DATA', 0),
    (6012, 604, 5, 'C', NULL, 3, '^FS', NULL, 0),
    (6013, 605, 1, 'C', NULL, NULL, '^XZ', 'FIM', 0);
