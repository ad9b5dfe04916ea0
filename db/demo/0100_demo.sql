-- Demonstration data of the deboning production entry: one plant
-- ("FRIGORIFICO SANTA LUZIA LTDA", company 1) with a deboning line and a line
-- of industrialised products, today's and yesterday's planning tables and
-- production orders in every situation, carcasses of today's slaughter with
-- their quartering boxes, raw-material boxes on pallets and on a hook rack,
-- label layouts, graphics packages, the terminal "DESOSSA01" with its scales,
-- employees and the two login roles "operador" and "supervisor".
--
-- Applied only when demo data is asked for, after every migration, in one
-- transaction. Every date is relative to the day the file is applied
-- (current_date), so the panel shows today's orders whatever the day.
-- Ids are small and readable; the sequences of tables filled here with
-- explicit ids are moved past the largest id at the end of the file.
--
-- Layout SQL and field-list constants contain no colon other than their
-- binds (":ID_ORDEM_PRODUCAO" ...), so that no text in them reads as a bind,
-- and use CAST(... AS ...) instead of "::". Result columns of the layouts are
-- quoted upper-case aliases: a template placeholder "<<NUMERO_CAIXA>>" and a
-- field whose CONTEUDO is NUMERO_CAIXA match the column name as spelled.

------------------------------------------------------------------------------
-- Login roles of the demo. Roles are cluster-wide: created only when missing,
-- never with a password here (the launcher sets the passwords).
------------------------------------------------------------------------------

DO $$
DECLARE
    v_papel text;
BEGIN
    FOREACH v_papel IN ARRAY ARRAY['operador', 'supervisor'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = v_papel) THEN
            EXECUTE format('CREATE ROLE %I LOGIN', v_papel);
        END IF;
        IF NOT pg_has_role(v_papel, 'korva_user', 'MEMBER') THEN
            EXECUTE format('GRANT korva_user TO %I', v_papel);
        END IF;
    END LOOP;
END
$$;

------------------------------------------------------------------------------
-- Company, installation configuration and company parameters
------------------------------------------------------------------------------

-- Logo: 64x32 palette PNG (red seal and three bars on white).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, logotipo, sif) VALUES
    (1, 'FRIGORIFICO SANTA LUZIA LTDA',
     '\x89504e470d0a1a0a0000000d494844520000004000000020080300000095438eb600000009504c5445ffffff801018d4a01732f8f1b5000000754944415478dadd95590ec0200844d1fb1fba695c22a2069c06dbceffbc846da0008a02417a1da0d4b509685bb301e8bb6b05c8f9d800d9156f31c26a05042016d901dccf08ba123a7f221800c2af267c01a09ac2c05f09ba31febb894e9bb8b805af6b9ce7815b22e19988a7f2037fe1d46b03750133bb04095eee37dc0000000049454e44ae426082',
     '1234');

INSERT INTO korva.config_korva
    (versao_controle_estoque, utiliza_rendimento, arquivo_balanca_desossa,
     imprimir_etq_quarteio, gerar_estoque_abate)
VALUES (2, 0, NULL, 1, 'X');

INSERT INTO korva_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) VALUES (1, 0);

-- Box numbers: eight digits; the factory code goes into the barcode beside
-- the number but is not part of it (imprime_empresa 0), so the box number cut
-- by the "NUMERO_CAIXA" item alone and by the full rule are the same.
INSERT INTO korva_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa, formato_numero_caixa)
VALUES (1, 0, '00000000');

INSERT INTO korva_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 0);

------------------------------------------------------------------------------
-- Warehouses, addresses, chambers, movement types
------------------------------------------------------------------------------

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao) VALUES
    (1, 1, 'PRODUÇÃO - SALA DE DESOSSA', 0),
    (2, 1, 'DEVOLUÇÃO', 1),
    (3, 1, 'CÂMARA DE RESFRIAMENTO - QUARTOS', 0);

INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, busca) VALUES
    (101, 1, 'ENTRADA DA DESOSSA - MESA 01', '01'),
    (102, 1, 'ENTRADA DA DESOSSA - MESA 02', '02'),
    (103, 1, 'PULMÃO DE MATÉRIA-PRIMA', '03'),
    (201, 2, 'DOCA DE DEVOLUÇÃO', '01'),
    (301, 3, 'TRILHO 01', '01'),
    (302, 3, 'TRILHO 02', '02'),
    (303, 3, 'TRILHO 03', '03');

INSERT INTO korva_mat.camara (id_camara, numero_camara, descricao) VALUES
    (1, '01', 'CÂMARA DE MATURAÇÃO'),
    (2, '02', 'CÂMARA DE RESFRIAMENTO DE CARCAÇAS');

INSERT INTO korva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, especie_relacionada) VALUES
    (1, 'ENTRADA DE PRODUÇÃO', 'PRO'),
    (2, 'SAÍDA PARA PRODUÇÃO', 'PRO'),
    (3, 'ENTRADA DE QUARTEIO', 'QUA'),
    (4, 'RETORNO DE MATÉRIA-PRIMA DA DESOSSA', 'RET'),
    (5, 'DEVOLUÇÃO DE VENDA', 'DEV');

INSERT INTO korva_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 2);

------------------------------------------------------------------------------
-- Label layouts
--   1  field list: entry label of the deboning line (printed at each
--      confirmation, bind ID_ORDEM_PRODUCAO)
--   2  field list: production label of the export destinations (binds LOTE,
--      DIA, DATA_PRODUCAO, DATA_ABATE)
--   3  ZPL template per resolution: box label of the materials (bind
--      ID_LOTE_ENTRADA), used by return weighing and second copies
--   4  field list, inactive: the old entry label, kept on the line of
--      industrialised products
------------------------------------------------------------------------------

INSERT INTO korva_ven.layout_exp
    (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo, novo_layout,
     layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi, data_utilizacao)
VALUES
    (1, 'ETIQUETA ENTRADA DESOSSA (ZEBRA 203 DPI)', 'ETQ', 'ZPL', 'E', 1,
'SELECT e.razao_social AS "EMPRESA",
       e.sif AS "SIF",
       lp.descricao AS "LINHA",
       t.id_tabela_pcp AS "OP",
       t.descricao AS "DESCRICAO_OP",
       p.codigo_produto AS "CODIGO_PRODUTO",
       p.descricao AS "DESCRICAO_PRODUTO",
       u.numero AS "NUMERO",
       u.peso AS "PESO",
       u.data_movimento AS "DATA_MOVIMENTO",
       coalesce(u.etiqueta_rastreabilidade, ''SEM ETIQUETA'') AS "ETIQUETA"
  FROM korva_pcp.ordem_producao o
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  JOIN korva_fis.empresa e ON e.codigo_empresa = lp.codigo_empresa
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = o.sequencial_produto
  LEFT JOIN LATERAL (SELECT pd.numero, pd.peso, pd.data_movimento, pd.etiqueta_rastreabilidade
                       FROM korva_pec.pesagem_desossa pd
                      WHERE pd.id_ordem_producao = o.id_ordem_producao
                      ORDER BY pd.numero DESC
                      LIMIT 1) u ON true
 WHERE o.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS numeric)',
     1, 0, NULL, NULL, NULL, NULL),
    (2, 'ETIQUETA PRODUÇÃO MERCADO EXTERNO (ZEBRA 203 DPI)', 'ETQ', 'ZPL', 'E', 2,
'SELECT CAST(:LOTE AS varchar(20)) AS "LOTE",
       CAST(:DIA AS varchar(20)) AS "DIA",
       CAST(:DATA_PRODUCAO AS timestamp(0)) AS "DATA_PRODUCAO",
       CAST(:DATA_ABATE AS timestamp(0)) AS "DATA_ABATE",
       e.razao_social AS "EMPRESA",
       e.sif AS "SIF"
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = pkg_korva.get_empresa()',
     1, 0, NULL, NULL, NULL, NULL),
    (3, 'ETIQUETA CAIXA MATÉRIA-PRIMA (ZPL 203/300/600 DPI)', 'ETQ', 'ZPL', 'Z', 1,
'SELECT l.numero_caixa AS "NUMERO_CAIXA",
       p.codigo_produto AS "CODIGO_PRODUTO",
       coalesce(pp.descricao, p.descricao) AS "DESCRICAO_PRODUTO",
       replace(to_char(l.peso, ''FM999990.000''), ''.'', '','') AS "PESO_LIQUIDO",
       replace(to_char(l.peso + coalesce(l.tara_total, 0), ''FM999990.000''), ''.'', '','') AS "PESO_BRUTO",
       to_char(l.data_producao, ''DD/MM/YYYY'') AS "DATA_PRODUCAO",
       to_char(l.data_validade, ''DD/MM/YYYY'') AS "DATA_VALIDADE",
       coalesce(to_char(pl.numero_lote, ''FM0000''), to_char(l.data_producao, ''YYMMDD'')) AS "LOTE",
       e.sif AS "SIF",
       e.razao_social AS "EMPRESA",
       CASE WHEN l.numero_caixa ~ ''^[0-9]{8}$''
            THEN b.base || CAST(d.dv AS varchar(1))
            ELSE l.numero_caixa
       END AS "CODIGO_BARRAS"
  FROM korva_pcp.lote_entrada l
  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
  JOIN korva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  LEFT JOIN korva_ven.produto_pcp pp ON pp.sequencial_produto = l.sequencial_produto
                                   AND pp.id_idioma = coalesce(l.id_idioma, 1)
  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
  CROSS JOIN LATERAL (SELECT ''01''
                             || lpad(p.codigo_produto, 6, ''0'')
                             || lpad(to_char(round(l.peso * 1000), ''FM999999''), 6, ''0'')
                             || lpad(e.sif, 4, ''0'')
                             || lpad(regexp_replace(l.numero_caixa, ''[^0-9]'', ''0'', ''g''), 8, ''0'')
                             || to_char(coalesce(lp.codigo_fabrica, 1), ''FM000'') AS base) b
  CROSS JOIN LATERAL (SELECT mod(10 - mod(sum(CAST(substr(b.base, i, 1) AS integer)
                                              * CASE WHEN mod(i, 2) = 1 THEN 3 ELSE 1 END), 10), 10) AS dv
                        FROM generate_series(1, 29) i) d
 WHERE l.id_lote_entrada = CAST(:ID_LOTE_ENTRADA AS numeric)',
     1, 1,
'^XA
^CI28
^PW812
^LL609
^LH0,0
^FO20,20^GB772,569,3^FS
^FO32,32^XGLOGO.GRF,1,1^FS
^FO80,30^A0N,30,30^FD<<EMPRESA>>^FS
^FO80,66^A0N,22,22^FDS.I.F. <<SIF>>^FS
^FO744,32^XGSIF.GRF,1,1^FS
^FO35,105^A0N,38,38^FD<<CODIGO_PRODUTO>> - <<DESCRICAO_PRODUTO>>^FS
^FO35,160^A0N,24,24^FDPESO LIQUIDO (KG)^FS
^FO35,190^A0N,70,70^FD<<PESO_LIQUIDO>>^FS
^FO430,160^A0N,24,24^FDPESO BRUTO (KG)^FS
^FO430,190^A0N,50,50^FD<<PESO_BRUTO>>^FS
^FO35,280^A0N,26,26^FDPRODUCAO <<DATA_PRODUCAO>>^FS
^FO35,315^A0N,26,26^FDVALIDADE <<DATA_VALIDADE>>^FS
^FO430,280^A0N,26,26^FDLOTE <<LOTE>>^FS
^FO430,315^A0N,26,26^FDCAIXA <<NUMERO_CAIXA>>^FS
^FO70,365^BY2^BCN,120,Y,N,N^FD>;<<CODIGO_BARRAS>>^FS
^PQ1,0,1,Y
^XZ
',
'^XA
^CI28
^PW1218
^LL914
^LH0,0
^FO30,30^GB1158,854,4^FS
^FO48,48^XGLOGO.GRF,2,2^FS
^FO120,45^A0N,45,45^FD<<EMPRESA>>^FS
^FO120,99^A0N,33,33^FDS.I.F. <<SIF>>^FS
^FO1116,48^XGSIF.GRF,2,2^FS
^FO52,158^A0N,57,57^FD<<CODIGO_PRODUTO>> - <<DESCRICAO_PRODUTO>>^FS
^FO52,240^A0N,36,36^FDPESO LIQUIDO (KG)^FS
^FO52,285^A0N,105,105^FD<<PESO_LIQUIDO>>^FS
^FO645,240^A0N,36,36^FDPESO BRUTO (KG)^FS
^FO645,285^A0N,75,75^FD<<PESO_BRUTO>>^FS
^FO52,420^A0N,39,39^FDPRODUCAO <<DATA_PRODUCAO>>^FS
^FO52,472^A0N,39,39^FDVALIDADE <<DATA_VALIDADE>>^FS
^FO645,420^A0N,39,39^FDLOTE <<LOTE>>^FS
^FO645,472^A0N,39,39^FDCAIXA <<NUMERO_CAIXA>>^FS
^FO105,548^BY3^BCN,180,Y,N,N^FD>;<<CODIGO_BARRAS>>^FS
^PQ1,0,1,Y
^XZ
',
'^XA
^CI28
^PW2436
^LL1827
^LH0,0
^FO60,60^GB2316,1707,9^FS
^FO96,96^XGLOGO.GRF,3,3^FS
^FO240,90^A0N,90,90^FD<<EMPRESA>>^FS
^FO240,198^A0N,66,66^FDS.I.F. <<SIF>>^FS
^FO2232,96^XGSIF.GRF,3,3^FS
^FO105,315^A0N,114,114^FD<<CODIGO_PRODUTO>> - <<DESCRICAO_PRODUTO>>^FS
^FO105,480^A0N,72,72^FDPESO LIQUIDO (KG)^FS
^FO105,570^A0N,210,210^FD<<PESO_LIQUIDO>>^FS
^FO1290,480^A0N,72,72^FDPESO BRUTO (KG)^FS
^FO1290,570^A0N,150,150^FD<<PESO_BRUTO>>^FS
^FO105,840^A0N,78,78^FDPRODUCAO <<DATA_PRODUCAO>>^FS
^FO105,945^A0N,78,78^FDVALIDADE <<DATA_VALIDADE>>^FS
^FO1290,840^A0N,78,78^FDLOTE <<LOTE>>^FS
^FO1290,945^A0N,78,78^FDCAIXA <<NUMERO_CAIXA>>^FS
^FO210,1095^BY6^BCN,360,Y,N,N^FD>;<<CODIGO_BARRAS>>^FS
^PQ1,0,1,Y
^XZ
',
     current_date - 1 + time '16:40'),
    (4, 'ETIQUETA ENTRADA PRODUÇÃO - MODELO ANTIGO (INATIVO)', 'ETQ', 'TXT', 'E', 1,
'SELECT t.id_tabela_pcp AS "OP",
       t.descricao AS "DESCRICAO_OP"
  FROM korva_pcp.ordem_producao o
  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
 WHERE o.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS numeric)',
     0, 0, NULL, NULL, NULL, NULL);

-- Records of the field-list layouts: one printer-language line each.
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
    (101, 1, 1, 0), (102, 1, 2, 0), (103, 1, 3, 0), (104, 1, 4, 0), (105, 1, 5, 0),
    (106, 1, 6, 0), (107, 1, 7, 0), (108, 1, 8, 0), (109, 1, 9, 0), (110, 1, 10, 0),
    (111, 1, 11, 0), (112, 1, 12, 0), (113, 1, 13, 0),
    (201, 2, 1, 0), (202, 2, 2, 0), (203, 2, 3, 0), (204, 2, 4, 0), (205, 2, 5, 0),
    (206, 2, 6, 0), (207, 2, 7, 0), (208, 2, 8, 0),
    (401, 4, 1, 1), (402, 4, 2, 1);

-- Fields: tipo 'V' = column of the data statement (conteudo names it),
-- 'C' = constant text.
INSERT INTO korva_ven.layout_exp_campo
    (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
VALUES
    -- layout 1: entry label of the deboning line
    (1001, 101, 1, 'C', NULL, NULL, '^XA', 'INICIO', 0),
    (1002, 102, 1, 'C', NULL, NULL, '^CI27^PW812^LL609^LH0,0', 'CONFIGURACAO', 0),
    (1003, 103, 1, 'C', NULL, NULL, '^FO20,20^GB772,569,3^FS^FO32,32^XGLOGO.GRF,1,1^FS', 'MOLDURA', 0),
    (1004, 104, 1, 'C', NULL, NULL, '^FO80,30^A0N,30,30^FD', NULL, 0),
    (1005, 104, 2, 'V', NULL, 60, 'EMPRESA', 'EMPRESA', 0),
    (1006, 104, 3, 'C', NULL, NULL, '^FS', NULL, 0),
    (1007, 105, 1, 'C', NULL, NULL, '^FO80,66^A0N,22,22^FDS.I.F. ', NULL, 0),
    (1008, 105, 2, 'V', NULL, 10, 'SIF', 'SIF', 0),
    (1009, 105, 3, 'C', NULL, NULL, ' - ', NULL, 0),
    (1010, 105, 4, 'V', NULL, 40, 'LINHA', 'LINHA', 0),
    (1011, 105, 5, 'C', NULL, NULL, '^FS', NULL, 0),
    (1012, 106, 1, 'C', NULL, NULL, '^FO35,110^A0N,30,30^FDOP ', NULL, 0),
    (1013, 106, 2, 'V', 'FM000000', 6, 'OP', 'ORDEM', 0),
    (1014, 106, 3, 'C', NULL, NULL, ' - ', NULL, 0),
    (1015, 106, 4, 'V', NULL, 40, 'DESCRICAO_OP', 'DESCRICAO OP', 0),
    (1016, 106, 5, 'C', NULL, NULL, '^FS', NULL, 0),
    (1017, 107, 1, 'C', NULL, NULL, '^FO35,155^A0N,30,30^FDMP ', NULL, 0),
    (1018, 107, 2, 'V', NULL, 10, 'CODIGO_PRODUTO', 'PRODUTO', 0),
    (1019, 107, 3, 'C', NULL, NULL, ' - ', NULL, 0),
    (1020, 107, 4, 'V', NULL, 40, 'DESCRICAO_PRODUTO', 'DESCRICAO', 0),
    (1021, 107, 5, 'C', NULL, NULL, '^FS', NULL, 0),
    (1022, 108, 1, 'C', NULL, NULL, '^FO35,205^A0N,70,70^FD', NULL, 0),
    (1023, 108, 2, 'V', 'FM999G990D000', 10, 'PESO', 'PESO', 0),
    (1024, 108, 3, 'C', NULL, NULL, ' KG^FS', NULL, 0),
    (1025, 109, 1, 'C', NULL, NULL, '^FO520,215^A0N,40,40^FDNo ', NULL, 0),
    (1026, 109, 2, 'V', 'FM0000', 4, 'NUMERO', 'NUMERO', 0),
    (1027, 109, 3, 'C', NULL, NULL, '^FS', NULL, 0),
    (1028, 110, 1, 'C', NULL, NULL, '^FO35,295^A0N,26,26^FDENTRADA ', NULL, 0),
    (1029, 110, 2, 'V', 'DD/MM/YYYY HH24"h"MI', 16, 'DATA_MOVIMENTO', 'DATA', 0),
    (1030, 110, 3, 'C', NULL, NULL, '^FS', NULL, 0),
    (1031, 111, 1, 'C', NULL, NULL, '^FO70,345^BY2^BCN,100,Y,N,N^FD', NULL, 0),
    (1032, 111, 2, 'V', NULL, 30, 'ETIQUETA', 'ETIQUETA', 0),
    (1033, 111, 3, 'C', NULL, NULL, '^FS', NULL, 0),
    (1034, 112, 1, 'C', NULL, NULL, '^PQ1,0,1,Y', NULL, 0),
    (1035, 113, 1, 'C', NULL, NULL, '^XZ', 'FIM', 0),
    -- layout 2: production label of the export destinations
    (2001, 201, 1, 'C', NULL, NULL, '^XA', 'INICIO', 0),
    (2002, 202, 1, 'C', NULL, NULL, '^CI27^PW812^LL406^LH0,0', 'CONFIGURACAO', 0),
    (2003, 203, 1, 'C', NULL, NULL, '^FO20,20^A0N,30,30^FD', NULL, 0),
    (2004, 203, 2, 'V', NULL, 60, 'EMPRESA', 'EMPRESA', 0),
    (2005, 203, 3, 'C', NULL, NULL, '^FS^FO700,20^XGSIF.GRF,1,1^FS', NULL, 0),
    (2006, 204, 1, 'C', NULL, NULL, '^FO20,60^A0N,24,24^FDS.I.F. ', NULL, 0),
    (2007, 204, 2, 'V', NULL, 10, 'SIF', 'SIF', 0),
    (2008, 204, 3, 'C', NULL, NULL, ' - PRODUCTO DE BRASIL^FS', NULL, 0),
    (2009, 205, 1, 'C', NULL, NULL, '^FO20,110^A0N,50,50^FDLOTE ', NULL, 0),
    (2010, 205, 2, 'V', NULL, 10, 'LOTE', 'LOTE', 0),
    (2011, 205, 3, 'C', NULL, NULL, '  DIA ', NULL, 0),
    (2012, 205, 4, 'V', NULL, 20, 'DIA', 'DIA', 0),
    (2013, 205, 5, 'C', NULL, NULL, '^FS', NULL, 0),
    (2014, 206, 1, 'C', NULL, NULL, '^FO20,190^A0N,30,30^FDFAENA ', NULL, 0),
    (2015, 206, 2, 'V', 'DD/MM/YYYY', 10, 'DATA_ABATE', 'DATA ABATE', 0),
    (2016, 206, 3, 'C', NULL, NULL, '^FS', NULL, 0),
    (2017, 207, 1, 'C', NULL, NULL, '^FO20,235^A0N,30,30^FDPRODUCCION ', NULL, 0),
    (2018, 207, 2, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'DATA PRODUCAO', 0),
    (2019, 207, 3, 'C', NULL, NULL, '^FS', NULL, 0),
    (2020, 208, 1, 'C', NULL, NULL, '^PQ1,0,1,Y^XZ', 'FIM', 0),
    -- layout 4: old entry label, fixed-width text (inactive)
    (4001, 401, 1, 'C', NULL, 4, 'OP', NULL, 0),
    (4002, 401, 2, 'V', 'FM000000', 8, 'OP', 'ORDEM', 0),
    (4003, 402, 1, 'V', NULL, 40, 'DESCRICAO_OP', 'DESCRICAO OP', 0);

-- Printer graphics: the logo and the inspection seal, each a ZPL ~DG
-- download command (monochrome, hexadecimal rows).
INSERT INTO korva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES
    (1, 'LOGOTIPO FRIGORIFICO SANTA LUZIA'),
    (2, 'SELO S.I.F.');

INSERT INTO korva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES
    (1, 1, 'LOGO.GRF',
     '~DGLOGO.GRF,00032,002,0000018003C007E00FF01FF83E7C7C3E7C3E3E7C1FF80FF007E003C001800000'),
    (2, 2, 'SIF.GRF',
     '~DGSIF.GRF,00072,003,FFFFFFFFFFFFC00003C00003C03C03C03C03C03C03C03C03C03C03C03C03CFFFF3CFFFF3CFFFF3CFFFF3C03C03C03C03C03C03C03C03C03C03C03C03C00003C00003FFFFFFFFFFFF');

INSERT INTO korva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES
    (1, 1), (2, 2), (3, 1), (3, 2);

-- One sending of each file, yesterday, from the demo terminal.
INSERT INTO korva_pcp.arquivos_grf_impressao
    (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo, data_impressao,
     usuario_impressao, estacao_trabalho, porta_impressao)
VALUES
    (1, 1, 'LOGOTIPO FRIGORIFICO SANTA LUZIA', 'LOGO.GRF', current_date - 1 + time '05:52', 'supervisor', 'DESOSSA01', 'LPT1'),
    (2, 2, 'SELO S.I.F.', 'SIF.GRF', current_date - 1 + time '05:52', 'supervisor', 'DESOSSA01', 'LPT1');

------------------------------------------------------------------------------
-- Materials, packaging, product lines, families, groups and products
------------------------------------------------------------------------------

INSERT INTO korva_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
    (10, 'TRASEIRO BOVINO', 3, 3),
    (11, 'DIANTEIRO BOVINO', 3, 3),
    (12, 'PONTA DE AGULHA BOVINA', 3, 3),
    (13, 'RETALHO BOVINO', 1, 3),
    (14, 'GORDURA BOVINA', 1, 3),
    (20, 'CORTES BOVINOS RESFRIADOS', 1, 3),
    (30, 'INDUSTRIALIZADOS BOVINOS', 1, 3);

INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES
    (1, 'CAIXA PAPELÃO 20 KG', 0.850),
    (2, 'CAIXA PAPELÃO 30 KG', 1.100),
    (3, 'CAIXA PLÁSTICA RETORNÁVEL', 1.800),
    (4, 'SEM EMBALAGEM (PENDURADO)', 0.000);

INSERT INTO korva_ven.linha (id_linha, descricao, origem) VALUES
    (1, 'QUARTOS BOVINOS (TENDAL)', 'T'),
    (2, 'CORTES BOVINOS DESOSSADOS', NULL),
    (3, 'INDUSTRIALIZADOS', NULL);

-- Families: the piece of the carcass each one comes from
-- (referencia_rastreabilidade 1 = Traseiro, 2 = PA, 3 = Dianteiro).
INSERT INTO korva_pcp.familia (id_familia, desc_familia, referencia_rastreabilidade) VALUES
    (1, 'TRASEIRO', 1),
    (2, 'PONTA DE AGULHA', 2),
    (3, 'DIANTEIRO', 3);

INSERT INTO korva_pcp.familia_materia_prima (id_familia, codigo_material) VALUES
    (1, 10), (2, 12), (3, 11);

INSERT INTO korva_pcp.grupo (id_grupo, descricao, id_familia) VALUES
    (1, 'TRASEIROS', 1),
    (2, 'PONTAS DE AGULHA', 2),
    (3, 'DIANTEIROS', 3),
    (4, 'CORTES DO TRASEIRO', 1),
    (5, 'CORTES DO DIANTEIRO', 3),
    (6, 'SUBPRODUTOS E INDUSTRIALIZADOS', NULL);

-- Raw materials (1 to 6): quarters hang on trolleys and hooks (reel and
-- hook-rack tares), retalho comes in boxes, gordura is weighed in
-- industrial containers. Cuts (11 to 18) and industrialised products
-- (21, 22) are what the planning tables produce.
INSERT INTO korva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_almoxarifado, id_grupo, codigo_material,
     codigo_unidade_medida, id_linha, id_embalagem, forma_movimentacao, movimentacao_producao,
     tara_carretilha, tara_gancheira, tara_balancim, tara_vara, embalagem_individual, embalagem_coletiva,
     peso_bruto, apuracao_quantidade_expedida, romaneio_composicao, utiliza_recipiente_industrial,
     utiliza_gancheira, imprimir_etiqueta_producao, dias_validade, tipo_classificacao)
VALUES
    (1, '1001', 'TRASEIRO BOVINO', 3, 1, 10, 'KG', 1, 4, NULL, NULL, 3.300, 1.500, 2.000, 1.500, 0, 0, 95.000, 0, 1, 0, 1, 0, 10, 'CSO'),
    (2, '1002', 'DIANTEIRO BOVINO', 3, 3, 11, 'KG', 1, 4, NULL, NULL, 3.300, 1.500, 2.000, 1.500, 0, 0, 100.000, 0, 1, 0, 1, 0, 10, 'CSO'),
    (3, '1003', 'PONTA DE AGULHA', 3, 2, 12, 'KG', 1, 4, 'L', NULL, 3.300, 1.500, 0, 1.500, 0, 0, 35.000, 0, 1, 0, 1, 0, 10, 'CSO'),
    (4, '1004', 'RETALHO BOVINO 80/20', 1, 6, 13, 'KG', 2, 3, NULL, NULL, 0, 0, 0, 0, 0.050, 0, 20.000, 1, 1, 0, 0, 1, 5, NULL),
    (5, '1005', 'GORDURA BOVINA', 1, 6, 14, 'KG', 2, 3, NULL, NULL, 0, 0, 0, 1.500, 0, 0, 25.000, 0, 1, 1, 0, 0, 5, NULL),
    (11, '2001', 'PICANHA', 1, 4, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 1.300, 1, 1, 0, 0, 1, 60, NULL),
    (12, '2002', 'ALCATRA', 1, 4, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 4.500, 1, 1, 0, 0, 1, 60, NULL),
    (13, '2003', 'CONTRA FILE', 1, 4, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 5.500, 1, 1, 0, 0, 1, 60, NULL),
    (14, '2004', 'MAMINHA', 1, 4, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 1.200, 1, 1, 0, 0, 1, 60, NULL),
    (15, '2005', 'FRALDINHA', 1, 4, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 1.100, 1, 1, 0, 0, 1, 60, NULL),
    (16, '2006', 'COXAO MOLE', 1, 4, 20, 'KG', 2, 2, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 9.000, 1, 1, 0, 0, 1, 60, NULL),
    (17, '2007', 'PATINHO', 1, 4, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 5.000, 1, 1, 0, 0, 1, 60, NULL),
    (18, '2008', 'MUSCULO', 1, 5, 20, 'KG', 2, 1, NULL, NULL, 0, 0, 0, 0, 0.020, 0, 3.500, 1, 1, 0, 0, 1, 60, NULL),
    (21, '3001', 'CARNE MOIDA BOVINA 1 KG', 1, 6, 30, 'KG', 3, 2, NULL, NULL, 0, 0, 0, 0, 0.010, 0, 1.000, 1, 1, 0, 0, 1, 90, NULL),
    (22, '3002', 'HAMBURGUER BOVINO 56 G CX 36', 1, 6, 30, 'KG', 3, 1, NULL, NULL, 0, 0, 0, 0, 0.010, 0, 2.016, 1, 1, 0, 0, 1, 180, NULL);

-- Product descriptions per label language (1 = português, 2 = español,
-- 3 = English).
INSERT INTO korva_ven.produto_pcp (sequencial_produto, id_idioma, descricao)
SELECT v.seq, v.idioma, v.descricao
  FROM (VALUES
        (1, 1, 'TRASEIRO BOVINO'), (1, 2, 'CUARTO TRASERO BOVINO'), (1, 3, 'BEEF HINDQUARTER'),
        (2, 1, 'DIANTEIRO BOVINO'), (2, 2, 'CUARTO DELANTERO BOVINO'), (2, 3, 'BEEF FOREQUARTER'),
        (3, 1, 'PONTA DE AGULHA'), (3, 2, 'COSTILLAR BOVINO'), (3, 3, 'BEEF PLATE AND FLANK'),
        (4, 1, 'RETALHO BOVINO 80/20'), (4, 2, 'RECORTES BOVINOS 80/20'), (4, 3, 'BEEF TRIMMINGS 80/20'),
        (5, 1, 'GORDURA BOVINA'), (5, 2, 'GRASA BOVINA'), (5, 3, 'BEEF FAT'),
        (11, 1, 'PICANHA'), (11, 2, 'PICAÑA'), (11, 3, 'RUMP CAP'),
        (12, 1, 'ALCATRA'), (12, 2, 'CUADRIL'), (12, 3, 'RUMP'),
        (13, 1, 'CONTRA FILE'), (13, 2, 'BIFE ANGOSTO'), (13, 3, 'STRIPLOIN'),
        (14, 1, 'MAMINHA'), (14, 2, 'COLITA DE CUADRIL'), (14, 3, 'TRI TIP'),
        (15, 1, 'FRALDINHA'), (15, 2, 'VACIO'), (15, 3, 'FLANK STEAK'),
        (16, 1, 'COXAO MOLE'), (16, 2, 'NALGA DE ADENTRO'), (16, 3, 'TOPSIDE'),
        (17, 1, 'PATINHO'), (17, 2, 'BOLA DE LOMO'), (17, 3, 'KNUCKLE'),
        (18, 1, 'MUSCULO'), (18, 2, 'BRAZUELO'), (18, 3, 'SHIN SHANK'),
        (21, 1, 'CARNE MOIDA BOVINA 1 KG'), (21, 2, 'CARNE PICADA BOVINA 1 KG'), (21, 3, 'GROUND BEEF 1 KG'),
        (22, 1, 'HAMBURGUER BOVINO 56 G CX 36'), (22, 2, 'HAMBURGUESA BOVINA 56 G CJ 36'), (22, 3, 'BEEF BURGER 56 G BOX 36')
       ) AS v (seq, idioma, descricao);

INSERT INTO korva_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
    (1, 'CR01', 'CARRINHO INOX 200 L', 38.500),
    (2, 'CR02', 'CARRINHO INOX 400 L', 52.000),
    (3, 'CX01', 'CAIXA PLÁSTICA VAZADA', 2.200);

------------------------------------------------------------------------------
-- Production structure: processes, lines, users, locations, origins
------------------------------------------------------------------------------

INSERT INTO korva_pcp.processo (id_processo, descricao_processo) VALUES
    (1, 'Recepção de Quartos'),
    (2, 'Desossa'),
    (3, 'Embalagem'),
    (4, 'Moagem'),
    (5, 'Formação e Embalagem');

-- 1 deboning (D), 2 industrialised products (I), 3 quartering of the
-- hanging carcasses (T, source of the quarter boxes), 4 slaughter (M,
-- carcass weighings). Users are linked to lines 1 and 2 only.
INSERT INTO korva_pcp.linha_producao
    (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo, codigo_fabrica,
     localiza_op_said_prod_codbarra, id_layout_etq_entrada_desossa, tp_mov_entrada_retorno_des,
     forma_entrada_padrao, codigo_almoxarifado_producao, id_endereco_almoxarifado,
     utiliza_retorno_materia_prima, possui_etapas_producao, gera_materia_prima_produto,
     exibir_qntd_prog_ent_prod, permitir_subst_mp_ent_prod, bloqueia_materia_prima_vencida,
     ativar_validacao_procedencia)
VALUES
    (1, 1, 'DESOSSA BOVINOS', 1, 'D', 1, 1, 1, 4, 'A', 1, 101, 1, 1, 0, 1, 0, 1, 1),
    (2, 1, 'INDUSTRIALIZADOS', 1, 'I', 2, 0, 4, 4, 'B', 1, 103, 1, 0, 1, 1, 0, 1, 0),
    (3, 1, 'QUARTEIO BOVINOS', 1, 'T', 3, 0, NULL, NULL, 'B', 3, 301, 0, 0, 0, 0, 0, 0, 0),
    (4, 1, 'ABATE BOVINOS', 1, 'M', 4, 0, NULL, NULL, 'B', 3, 301, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO korva_pcp.linha_producao_processo
    (id_linha_producao_processo, id_linha_producao, id_processo, sequencia, pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta)
VALUES
    (11, 1, 1, 1, 'A', 'M', 0, 1),
    (12, 1, 2, 2, 'M', 'A', 0, 0),
    (13, 1, 3, 3, 'M', 'A', 1, 1),
    (21, 2, 4, 1, 'A', 'A', 0, 0),
    (22, 2, 5, 2, 'M', 'A', 1, 1);

INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES
    (1, 'operador'), (1, 'supervisor'),
    (2, 'operador'), (2, 'supervisor');

INSERT INTO korva_pcp.local_producao (id_local_producao, descricao) VALUES
    (1, 'SALA DE DESOSSA 1'),
    (2, 'SALA DE INDUSTRIALIZADOS');

INSERT INTO korva_pcp.procedencia (id_procedencia, descricao_procedencia) VALUES
    (1, 'ABATE PRÓPRIO - FAZENDA BOA VISTA (MT)'),
    (2, 'ABATE PRÓPRIO - FAZENDA SANTA RITA (GO)'),
    (3, 'ESTOQUE DE MATÉRIA-PRIMA'),
    (4, 'TRANSFERÊNCIA DA FILIAL ARAGUAÍNA');

-- Company production parameters. Orders are bound to terminals
-- (ordem_producao_terminal), stops are controlled (10 idle minutes), the
-- production control (historico_horas_tabela_pcp) starts the orders.
INSERT INTO korva_pcp.parametros
    (id_parametros, codigo_empresa, producao_por_local, controla_producao_terminal,
     reclas_produtos_entr_desossa, localiza_materia_prima_desossa, utiliza_controle_paradas,
     tempo_ocioso_ctrl_paradas, hora_inicio_dia, limite_peso_minimo, limite_peso_maximo,
     pecas_maxima_gancheira, tipo_mov_quarteio_entrada, utiliza_quebra_frio_desossa,
     data_abate_mercado_destino, exige_produto_materia_prima_op, utiliza_controle_producao,
     tara_fixa_desossa, tara_carretilha, tara_gancheira)
VALUES
    (1, 1, 0, 1, 0, 0, 1, 10, current_date + time '05:00', 50, 60, 4, 3, 0, 0, 1, 1, 0, 3.300, 1.500);

INSERT INTO korva_pcp.local_producao_usuario (id_parametros, usuario, id_local_producao) VALUES
    (1, 'operador', 1),
    (1, 'supervisor', 1);

-- Lots of the company (no yield control: any family).
INSERT INTO korva_pcp.parametro_lote
    (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao, sobra_producao)
VALUES
    (1, 1, 'LOTE PADRÃO DESOSSA', 1, 'P', 'N', 0),
    (2, 2, 'SOBRA DE PRODUÇÃO', 1, 'P', 'N', 1),
    (3, 3, 'LOTE INDUSTRIALIZADOS', 1, 'I', 'N', 0);

------------------------------------------------------------------------------
-- Carcass classifications
------------------------------------------------------------------------------

INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES
    (1, 'BOVINO'),
    (2, 'BUBALINO');

INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto, sigla) VALUES
    (1, 'MACHO INTEIRO', 0, 'M'),
    (2, 'MACHO CASTRADO', 0, 'C'),
    (3, 'FÊMEA', 0, 'F'),
    (4, 'NOVILHA PRECOCE', 0, 'N');

INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (1, 'PRIME'),
    (2, 'PADRÃO'),
    (3, 'INDUSTRIAL');

INSERT INTO korva_pec.idade (id_idade, descricao, meses_inicio, meses_fim) VALUES
    (1, 'DENTE DE LEITE (ATÉ 24 MESES)', 0, 24),
    (2, '2 DENTES (24 A 30 MESES)', 24, 30),
    (3, '4 DENTES (30 A 36 MESES)', 30, 36),
    (4, '6 DENTES (36 A 42 MESES)', 36, 42),
    (5, '8 DENTES (ACIMA DE 42 MESES)', 42, 99);

INSERT INTO korva_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) VALUES
    (1, 1), (1, 2), (2, 1), (3, 1), (3, 2);

INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
    (1, 'operador'), (1, 'supervisor'),
    (2, 'supervisor'),
    (3, 'operador'), (3, 'supervisor');

INSERT INTO korva_pcp.familia_lote (id_familia, id_parametro_lote) VALUES
    (1, 1), (2, 1), (3, 1), (1, 2), (2, 2), (3, 2);

------------------------------------------------------------------------------
-- Market destinations and procedences
--   1 MI mercado interno; 2 UE and 3 CL export destinations with
--   requirements; 4 CN; 5 LG and 6 SB are procedences of the carcasses
--   (lista geral / rastreada SISBOV).
------------------------------------------------------------------------------

INSERT INTO korva_pec.destino_abate
    (id_destino_abate, descricao, sigla, tipo_destino, mercado_interno, layout_etiqueta, imprime_etiqueta,
     modelo_rastreabilidade, data_abate, ph, minimo_ph, maximo_ph, minimo_ph_maturado, maximo_ph_maturado,
     tempo_maturacao, qtde_tempo_maturacao, classificado_abate, exigencia_cronologia,
     mes_minimo_cronologia, mes_maximo_cronologia)
VALUES
    (1, 'MERCADO INTERNO', 'MI', 'D', 1, NULL, 0, 'N', 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, NULL, NULL),
    (2, 'UNIÃO EUROPEIA', 'UE', 'D', 0, 2, 1, 'S', 1, 1, 5.40, 5.80, 5.40, 6.00, 1, 24, 1, 1, 0, 30),
    (3, 'CHILE', 'CL', 'D', 0, 2, 1, 'B', 1, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, NULL, NULL),
    (4, 'CHINA', 'CN', 'D', 0, 2, 1, 'B', 1, 0, NULL, NULL, NULL, NULL, 0, NULL, 1, 1, 0, 30),
    (5, 'HABILITADO LISTA GERAL', 'LG', 'P', 0, NULL, 0, 'N', 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, NULL, NULL),
    (6, 'RASTREADO SISBOV', 'SB', 'P', 0, NULL, 0, 'S', 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, NULL, NULL);

INSERT INTO korva_pec.destino_abate_procedencia
    (id_destino_abate, id_destino_procedencia, permitir, exige_classificacao_chile, classificacoes_permitidas)
VALUES
    (1, 5, 1, 0, NULL),
    (1, 6, 1, 0, NULL),
    (2, 5, 0, 0, NULL),
    (2, 6, 1, 0, NULL),
    (3, 5, 1, 1, 'V;A'),
    (3, 6, 1, 1, 'V;A'),
    (4, 5, 1, 0, NULL),
    (4, 6, 1, 0, NULL);

INSERT INTO korva_pec.destino_abate_motivo (id_destino_abate, motivo_desclassificacao, desclassifica) VALUES
    (2, 'CONTUSÃO GRAVE', 1),
    (2, 'ABSCESSO', 1),
    (3, 'CONTUSÃO GRAVE', 1),
    (4, 'CONTUSÃO GRAVE', 1),
    (1, 'CONTUSÃO GRAVE', 0);

INSERT INTO korva_ven.ordem_venda (id_ordem_venda, id_destino_abate) VALUES
    (9001, 3),
    (9002, 2);

------------------------------------------------------------------------------
-- Slaughter: days, lots, carcass weighings, slaughter records
--   today: lot 501 (procedence LG) carcasses 1001, 1002;
--          lot 502 (procedence SB) carcasses 1003, 1004
--   yesterday: lot 503 (LG) carcasses 1011, 1012
------------------------------------------------------------------------------

INSERT INTO korva_pec.dia (id_dia, codigo_empresa, data_abate, numero_dia) VALUES
    (1, 1, current_date, CAST(to_char(current_date, 'DDD') AS numeric)),
    (2, 1, current_date - 1, CAST(to_char(current_date - 1, 'DDD') AS numeric));

INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate, numero_lote, sequencia, id_destino_abate) VALUES
    (501, 1, current_date, '0101', 1, 5),
    (502, 1, current_date, '0102', 2, 6),
    (503, 1, current_date - 1, '0095', 1, 5);

-- Lot 503 is disqualified for Chile (residue analysis).
INSERT INTO korva_pec.lote_abate_desclassificacao (id_lote_abate, id_destino_abate, motivo, data_desclassificacao, usuario) VALUES
    (503, 3, 'RESÍDUO DE MEDICAMENTO ACIMA DO LIMITE', current_date - 1 + time '14:20', 'supervisor');

INSERT INTO korva_pec.carcaca_pesagem
    (id_carcaca_pesagem, codigo_empresa, data_abate, id_linha_producao, id_lote_abate, sequencia_abate,
     id_destino_abate, peso, data_pesagem, usuario, nome_terminal)
VALUES
    (2001, 1, current_date, 4, 501, 1, 1, 282.400, current_date + time '01:12', 'supervisor', 'ABATE01'),
    (2002, 1, current_date, 4, 501, 2, 1, 296.150, current_date + time '01:14', 'supervisor', 'ABATE01'),
    (2003, 1, current_date, 4, 502, 3, 3, 274.800, current_date + time '01:17', 'supervisor', 'ABATE01'),
    (2004, 1, current_date, 4, 502, 4, 3, 301.350, current_date + time '01:19', 'supervisor', 'ABATE01'),
    (2011, 1, current_date - 1, 4, 503, 1, 1, 288.600, current_date - 1 + time '01:05', 'supervisor', 'ABATE01'),
    (2012, 1, current_date - 1, 4, 503, 2, 1, 279.900, current_date - 1 + time '01:08', 'supervisor', 'ABATE01');

-- Read flags a1..b3 (side A/B, piece 1..3): the two traseiros of carcass
-- 1001 were weighed this morning, the four of yesterday's carcasses too.
INSERT INTO korva_pec.registro_abate
    (id_registro_abate, codigo_empresa, data_abate, id_lote_abate, sequencia_abate, id_dia, cracha,
     numero_brinco, id_carcaca_pesagem, id_endereco_almoxarifado, id_especie, id_tipificacao,
     id_qualidade, id_idade, procedencia_final, procedencia_final_b, classificacao_chile_a,
     classificacao_chile_b, resultado_classificacao, imprimiu, segunda_via, usuario_segunda_via,
     a1, a2, a3, b1, b2, b3)
VALUES
    (1001, 1, current_date, 501, 1, 1, '0001', '105500011223344', 2001, 301, 1, 2, 2, 1, NULL, NULL, 'V', 'V', 'EX', 1, 0, NULL, 1, 0, 0, 1, 0, 0),
    (1002, 1, current_date, 501, 2, 1, '0002', '105500011223351', 2002, 301, 1, 1, 1, 2, NULL, NULL, 'A', 'A', 'EX', 1, 0, NULL, 0, 0, 0, 0, 0, 0),
    (1003, 1, current_date, 502, 3, 1, '0003', '105500022334455', 2003, 302, 1, 3, 2, 1, NULL, NULL, 'V', 'V', 'EX', 1, 0, NULL, 0, 0, 0, 0, 0, 0),
    (1004, 1, current_date, 502, 4, 1, '0004', '105500022334462', 2004, 302, 1, 2, 2, 2, NULL, NULL, 'V', 'U', 'NR', 1, 1, 'supervisor', 0, 0, 0, 0, 0, 0),
    (1011, 1, current_date - 1, 503, 1, 2, '0001', '105500033445566', 2011, 303, 1, 2, 2, 3, NULL, NULL, 'V', 'V', 'EX', 1, 0, NULL, 1, 0, 0, 1, 0, 0),
    (1012, 1, current_date - 1, 503, 2, 2, '0002', '105500033445573', 2012, 303, 1, 4, 1, 1, NULL, NULL, 'V', 'V', 'EX', 1, 0, NULL, 1, 0, 0, 1, 0, 0);

-- pH readings: yesterday's carcasses in the maturation chamber (closed
-- yesterday 20:00, opened today 05:00), today's in the carcass chamber.
INSERT INTO korva_pec.historico_abertura_camara
    (id_historico_abertura_camara, codigo_empresa, id_camara, data_abate, data_fechamento_camara, data_abertura_camara)
VALUES
    (1, 1, 1, current_date - 1, current_date - 1 + time '20:00', current_date + time '05:00'),
    (2, 1, 2, current_date, current_date + time '01:30', current_date + time '05:30');

INSERT INTO korva_pec.historico_abertura_camara_item
    (id_historico_abertura_camara_item, id_historico_abertura_camara, id_registro_abate, valor_ph, resultado_classificacao, maturacao)
VALUES
    (1, 1, 1011, 5.62, 'EX', 1),
    (2, 1, 1012, 5.71, 'EX', 1),
    (3, 2, 1001, 5.68, 'EX', 0),
    (4, 2, 1002, 5.74, 'EX', 0),
    (5, 2, 1003, 5.59, 'EX', 0),
    (6, 2, 1004, 6.12, 'NR', 0);

INSERT INTO korva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, motivo_desclassificacao, data, usuario) VALUES
    (1, 1004, 'B', 'CONTUSÃO GRAVE', current_date + time '01:40', 'supervisor');

------------------------------------------------------------------------------
-- Planning (PCP) tables, their items and production-control history
--
-- Situation of a table (pkg_historico_horas_tabela_pcp.situacao_tabela_pcp):
-- 'Finalizada' with data_encerramento, 'Iniciada' once it has a history
-- period, else 'Programada'. The panel shows an 'Iniciada' table whose open
-- period is 'A' or 'E' as active and one whose periods are all closed as
-- deactivated ("Produção Finalizada").
--
--   line 1 DESOSSA BOVINOS        today: 101 102 103 109 active, 104 programmed,
--                                        105 deactivated, 106 finished
--                                 yesterday: 107 finished, 108 active
--   line 2 INDUSTRIALIZADOS       today: 201 204 active, 202 programmed,
--                                        203 deactivated
--                                 yesterday: 205 finished, 206 active
--   line 3 QUARTEIO BOVINOS       yesterday: 301 finished; today: 302 active
--                                 (the active tendal table of the company)
------------------------------------------------------------------------------

INSERT INTO korva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, codigo_empresa, data_programacao, data_abate, descricao,
     id_familia, origem, operacao, prioridade, lote_abate_etiqueta, situacao, data_encerramento)
VALUES
    (101, 1, 1, current_date, current_date, 'DESOSSA TRASEIRO - MERCADO INTERNO', 1, 'P', 'N', 1, 1, 'A', NULL),
    (102, 1, 1, current_date, current_date, 'DESOSSA DIANTEIRO - MERCADO INTERNO', 3, 'P', 'N', 2, 0, 'A', NULL),
    (103, 1, 1, current_date, current_date, 'DESOSSA TRASEIRO - EXPORTAÇÃO CHILE', 1, 'P', 'N', 3, 1, 'A', NULL),
    (104, 1, 1, current_date, current_date, 'DESOSSA DIANTEIRO - TURNO DA TARDE', 3, 'P', 'N', 4, 0, 'A', NULL),
    (105, 1, 1, current_date, current_date, 'DESOSSA PONTA DE AGULHA - MADRUGADA', 2, 'P', 'N', 5, 0, 'A', NULL),
    (106, 1, 1, current_date, current_date - 1, 'DESOSSA TRASEIRO - LOTE 0095', 1, 'P', 'N', 6, 0, 'C', current_date + time '05:10'),
    (109, 1, 1, current_date, current_date, 'DESOSSA TRASEIRO - SALA 2', 1, 'P', 'N', 7, 1, 'A', NULL),
    (107, 1, 1, current_date - 1, current_date - 1, 'DESOSSA TRASEIRO - MERCADO INTERNO', 1, 'P', 'N', 1, 0, 'C', current_date - 1 + time '15:10'),
    (108, 1, 1, current_date - 1, current_date - 1, 'DESOSSA DIANTEIRO - MERCADO INTERNO', 3, 'P', 'N', 2, 0, 'A', NULL),
    (201, 2, 1, current_date, NULL, 'CARNE MOÍDA BOVINA 1 KG', NULL, 'I', 'N', 1, 0, 'A', NULL),
    (202, 2, 1, current_date, NULL, 'HAMBÚRGUER BOVINO 56 G', NULL, 'I', 'N', 2, 0, 'A', NULL),
    (203, 2, 1, current_date, NULL, 'CARNE MOÍDA BOVINA - REPROGRAMADA', NULL, 'I', 'N', 3, 0, 'A', NULL),
    (204, 2, 1, current_date, NULL, 'HAMBÚRGUER BOVINO - LOTE ESPECIAL', NULL, 'I', 'N', 4, 0, 'A', NULL),
    (205, 2, 1, current_date - 1, NULL, 'CARNE MOÍDA BOVINA 1 KG', NULL, 'I', 'N', 1, 0, 'C', current_date - 1 + time '16:00'),
    (206, 2, 1, current_date - 1, NULL, 'HAMBÚRGUER BOVINO 56 G', NULL, 'I', 'N', 2, 0, 'A', NULL),
    (301, 3, 1, current_date - 1, current_date - 1, 'QUARTEIO BOVINOS - ABATE DO DIA', NULL, 'T', 'N', 1, 0, 'C', current_date - 1 + time '12:00'),
    (302, 3, 1, current_date, current_date, 'QUARTEIO BOVINOS - ABATE DO DIA', NULL, 'T', 'N', 1, 0, 'A', NULL);

-- Items (what each table produces); table 103 produces for the Chilean
-- sales order 9001, in Spanish labels.
INSERT INTO korva_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir,
     quantidade_produzida, tolerancia, fator_rastreabilidade_desossa, id_ordem_venda, id_idioma)
VALUES
    (1011, 101, 11, 'A', 40, 0, 5, 2, NULL, 1),
    (1012, 101, 12, 'A', 40, 0, 5, 2, NULL, 1),
    (1013, 101, 13, 'A', 40, 0, 5, 2, NULL, 1),
    (1014, 101, 14, 'A', 40, 0, 5, 2, NULL, 1),
    (1015, 101, 15, 'A', 40, 0, 5, 2, NULL, 1),
    (1016, 101, 16, 'A', 40, 0, 5, 2, NULL, 1),
    (1017, 101, 17, 'A', 40, 0, 5, 2, NULL, 1),
    (1021, 102, 18, 'A', 60, 0, 5, 2, NULL, 1),
    (1022, 102, 4, 'A', 200, 0, 10, NULL, NULL, 1),
    (1031, 103, 11, 'A', 20, 0, 5, 2, 9001, 2),
    (1032, 103, 13, 'A', 20, 0, 5, 2, 9001, 2),
    (1033, 103, 12, 'A', 20, 0, 5, 2, 9001, 2),
    (1041, 104, 18, 'A', 40, 0, 5, 2, NULL, 1),
    (1042, 104, 4, 'A', 100, 0, 10, NULL, NULL, 1),
    (1051, 105, 15, 'A', 30, 0, 5, 2, NULL, 1),
    (1052, 105, 4, 'A', 60, 0, 10, NULL, NULL, 1),
    (1061, 106, 11, 'C', 8, 0, 5, 2, NULL, 1),
    (1062, 106, 13, 'C', 8, 0, 5, 2, NULL, 1),
    (1071, 107, 11, 'C', 16, 0, 5, 2, NULL, 1),
    (1072, 107, 12, 'C', 16, 0, 5, 2, NULL, 1),
    (1073, 107, 4, 'C', 150, 0, 10, NULL, NULL, 1),
    (1081, 108, 18, 'A', 30, 0, 5, 2, NULL, 1),
    (1082, 108, 4, 'A', 100, 0, 10, NULL, NULL, 1),
    (1091, 109, 11, 'A', 20, 0, 5, 2, NULL, 1),
    (1092, 109, 12, 'A', 20, 0, 5, 2, NULL, 1),
    (2011, 201, 21, 'A', 1000, 0, 5, NULL, NULL, 1),
    (2021, 202, 22, 'A', 500, 0, 5, NULL, NULL, 1),
    (2031, 203, 21, 'A', 400, 0, 5, NULL, NULL, 1),
    (2041, 204, 22, 'A', 300, 0, 5, NULL, NULL, 1),
    (2051, 205, 21, 'C', 800, 0, 5, NULL, NULL, 1),
    (2061, 206, 22, 'A', 400, 0, 5, NULL, NULL, 1),
    (3011, 301, 1, 'C', 4, 0, 0, NULL, NULL, 1),
    (3012, 301, 2, 'C', 4, 0, 0, NULL, NULL, 1),
    (3013, 301, 3, 'C', 4, 0, 0, NULL, NULL, 1),
    (3021, 302, 1, 'A', 8, 0, 0, NULL, NULL, 1),
    (3022, 302, 2, 'A', 8, 0, 0, NULL, NULL, 1),
    (3023, 302, 3, 'A', 8, 0, 0, NULL, NULL, 1);

INSERT INTO korva_pcp.historico_horas_tabela_pcp
    (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, usuario)
VALUES
    (1, 101, 'A', current_date + time '06:00', NULL, NULL, 'supervisor'),
    (2, 102, 'A', current_date + time '06:00', current_date + time '09:30', 'TROCA DE TURNO', 'supervisor'),
    (3, 102, 'E', current_date + time '09:45', NULL, NULL, 'supervisor'),
    (4, 103, 'A', current_date + time '07:00', NULL, NULL, 'supervisor'),
    (5, 105, 'A', current_date + time '04:00', current_date + time '06:30', 'Produção Finalizada', 'supervisor'),
    (6, 106, 'A', current_date + time '03:00', current_date + time '05:00', 'Produção Finalizada', 'supervisor'),
    (7, 107, 'A', current_date - 1 + time '06:00', current_date - 1 + time '15:00', 'Produção Finalizada', 'supervisor'),
    (8, 108, 'A', current_date - 1 + time '13:00', NULL, NULL, 'supervisor'),
    (9, 109, 'A', current_date + time '06:15', NULL, NULL, 'supervisor'),
    (10, 201, 'A', current_date + time '06:00', NULL, NULL, 'supervisor'),
    (11, 203, 'A', current_date + time '05:30', current_date + time '07:00', 'Produção Finalizada', 'supervisor'),
    (12, 204, 'E', current_date + time '07:30', NULL, NULL, 'supervisor'),
    (13, 205, 'A', current_date - 1 + time '06:00', current_date - 1 + time '16:00', 'Produção Finalizada', 'supervisor'),
    (14, 206, 'A', current_date - 1 + time '10:00', NULL, NULL, 'supervisor'),
    (15, 301, 'A', current_date - 1 + time '02:00', current_date - 1 + time '12:00', 'Produção Finalizada', 'supervisor'),
    (16, 302, 'A', current_date + time '02:00', NULL, NULL, 'supervisor');

------------------------------------------------------------------------------
-- Production orders (one raw material of a planning table each)
--   situacao 'P' in production, 'A' closed. Entry form from the order's
--   flags (stock control version 2): ignora_pesagem_conferencia 1 = "Leitor"
--   (box weight confirmed at once), 0 = "Leitor e Balança"; ignora_leitura_
--   etiqueta 1 = "Balança".
------------------------------------------------------------------------------

INSERT INTO korva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, id_procedencia, id_lote_abate, codigo_empresa, sequencial_produto,
     id_parametro_lote, id_processo, codigo_unidade_medida, data, data_abate, quantidade, situacao,
     placa, numero_certificado, observacao_ordem_producao, ignora_leitura_etiqueta,
     ignora_pesagem_conferencia, sobra, id_recepcao_produto, id_recepcao_item_rastreado, sif)
VALUES
    (1001, 101, 1, 501, 1, 1, 1, 1, 'UN', current_date, current_date, 8, 'P', 'QWE4R21', 'GTA 51.234.567',
     'Traseiros do lote 0101 (lista geral). Ler a etiqueta de rastreabilidade do quarto e pesar na balança.', 0, 0, 0, NULL, NULL, '1234'),
    (1002, 101, 1, 501, 1, 3, 1, 1, 'KG', current_date, current_date, 280, 'P', 'QWE4R21', 'GTA 51.234.567',
     'Pontas de agulha do abate de hoje: etiqueta do quarto, pallet tendal P502 ou etiqueta agrupada OP00000030200001003 (F3 no campo Etiqueta).', 0, 0, 0, NULL, NULL, '1234'),
    (1003, 102, 1, 501, 1, 2, 1, 1, 'KG', current_date, current_date, 1500, 'P', 'QWE4R21', 'GTA 51.234.567',
     'Dianteiros: ler a etiqueta do quarto ou a gancheira G701; o peso é o da etiqueta.', 0, 1, 0, NULL, NULL, '1234'),
    (1004, 103, 2, 502, 1, 1, 1, 1, 'UN', current_date, current_date, 4, 'P', 'BRA2E19', 'GTA 52.765.432',
     'Exportação Chile: somente carcaças rastreadas (SB) do lote 0102, classificação Chile V ou A.', 0, 0, 0, NULL, NULL, '1234'),
    (1005, 104, 1, NULL, 1, 2, 1, 1, 'KG', current_date, current_date, 800, 'P', NULL, NULL, NULL, 0, 1, 0, NULL, NULL, '1234'),
    (1006, 105, 3, NULL, 1, 3, 1, 1, 'KG', current_date, NULL, 200, 'P', NULL, NULL, NULL, 0, 0, 0, NULL, NULL, '1234'),
    (1007, 106, 1, 503, 1, 1, 1, 1, 'UN', current_date, current_date - 1, 4, 'A', 'RTY8U65', 'GTA 50.111.222',
     'Traseiros do abate de ontem (lote 0095). Encerrada pelo supervisor.', 0, 0, 0, NULL, NULL, '1234'),
    (1010, 109, 1, 501, 1, 1, 1, 1, 'UN', current_date, current_date, 4, 'P', 'QWE4R21', 'GTA 51.234.567',
     'Somente no terminal DESOSSA02.', 0, 0, 0, NULL, NULL, '1234'),
    (1008, 107, 1, 503, 1, 1, 1, 1, 'UN', current_date - 1, current_date - 1, 4, 'A', 'RTY8U65', 'GTA 50.111.222', NULL, 0, 0, 0, NULL, NULL, '1234'),
    (1009, 108, 1, 503, 1, 2, 1, 1, 'KG', current_date - 1, current_date - 1, 400, 'P', 'RTY8U65', 'GTA 50.111.222',
     'Dianteiros do lote 0095 ainda na câmara.', 0, 1, 0, NULL, NULL, '1234'),
    (2001, 201, 3, NULL, 1, 4, 3, NULL, 'KG', current_date, NULL, 1200, 'P', NULL, NULL,
     'Retalho 80/20: ler o pallet P501 ou as caixas soltas.', 0, 1, 0, NULL, NULL, '1234'),
    (2002, 201, 3, NULL, 1, 5, 3, NULL, 'KG', current_date, NULL, 300, 'P', NULL, NULL,
     'Gordura pesada no carrinho inox (sem leitura de etiqueta).', 1, 0, 0, NULL, NULL, '1234'),
    (2003, 202, 3, NULL, 1, 4, 3, NULL, 'KG', current_date, NULL, 600, 'P', NULL, NULL, NULL, 0, 1, 0, NULL, NULL, '1234'),
    (2004, 203, 3, NULL, 1, 4, 3, NULL, 'KG', current_date, NULL, 400, 'P', NULL, NULL, NULL, 0, 1, 0, NULL, NULL, '1234'),
    (2005, 204, 3, NULL, 1, 5, 3, NULL, 'KG', current_date, NULL, 100, 'A', NULL, NULL, NULL, 1, 0, 0, NULL, NULL, '1234'),
    (2006, 204, 4, NULL, 1, 4, 3, NULL, 'KG', current_date, NULL, 200, 'P', NULL, NULL,
     'Retalho recebido da filial: etiqueta agrupada RP da recepção 801.', 0, 0, 0, NULL, NULL, '1234'),
    (2007, 205, 3, NULL, 1, 4, 3, NULL, 'KG', current_date - 1, NULL, 800, 'A', NULL, NULL, NULL, 0, 1, 0, NULL, NULL, '1234'),
    (2008, 206, 3, NULL, 1, 4, 3, NULL, 'KG', current_date - 1, NULL, 400, 'P', NULL, NULL, NULL, 0, 1, 0, NULL, NULL, '1234');

INSERT INTO korva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES
    (1001, 501), (1002, 501), (1002, 502), (1003, 501), (1003, 502), (1004, 502), (1005, 501), (1005, 502),
    (1007, 503), (1008, 503), (1009, 503), (1010, 501);

-- Procedences each deboning order accepts (line 1 validates procedence).
INSERT INTO korva_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) VALUES
    (1001, 5), (1001, 6), (1002, 5), (1002, 6), (1003, 5), (1003, 6), (1004, 6),
    (1005, 5), (1005, 6), (1006, 5), (1006, 6), (1007, 5), (1008, 5), (1009, 5),
    (1010, 5), (1010, 6);

------------------------------------------------------------------------------
-- Scale models, terminals and their scales
--
-- Terminal DESOSSA01 (set ClientName=DESOSSA01): default scale on COM1,
-- generic reading (routine 'G') of the frame STX, stability character
-- ('E' stable, anything else moving), the weight in seven characters with its
-- decimal point, ETX; e.g. <STX>E025.340<ETX> = 25.340 kg stable, the frame
-- of desossa-sim-balanca --formato generico. The same frame over TCP
-- from 127.0.0.1:4001 is its second scale. Barcode reader: keyboard kind
-- ('L', codes typed or wedged into the label field); its serial settings
-- (COM2, 9600 8N1, packet ended by CR) apply when tipo_leitor is set to 'S'.
-- Terminal DESOSSA02 exists so that an order bound only to it is not listed
-- on DESOSSA01.
------------------------------------------------------------------------------

INSERT INTO korva_pcp.balanca
    (id_balanca, nome_modelo_balanca, descricao_balanca, rotina, forma_envio_peso, posicao_inicio_seq_pesagem, tamanho_seq_pesagem)
VALUES
    (1, 'TOLEDO', 'TOLEDO 9091 - PROTOCOLO P03', 'F', 0, NULL, NULL),
    (2, 'LIDER', 'LÍDER LD2052', 'F', 0, NULL, NULL),
    (3, 'DIGITRON', 'DIGITRON UL-TR', 'F', 0, NULL, NULL),
    (4, 'GENERICA', 'BALANÇA GENÉRICA SERIAL (STX/ETX)', 'G', 0, NULL, NULL),
    (5, 'PRIX', 'TOLEDO PRIX 3 FIT (PESO SOB COMANDO)', 'G', 0, NULL, NULL),
    (6, 'GENERICA', 'BALANÇA GENÉRICA EM REDE (TCP/IP)', 'G', 0, NULL, NULL);

INSERT INTO korva_pcp.parametro_balanca
    (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca, terminal_sem_porta_serial,
     trocar_prod_balanca_zerada, utiliza_estabilizacao_balancao, resolucao_impressora_zebra,
     armazena_buffer, bits_dados, bits_parada, bits_segundos, caracter_estab, caracter_zerada,
     casas_decimais_arredonda_peso, controle_fluxo, fim_string, inicio_string, intervalo_peso,
     mascara_string_peso, numero_decimais, paridade, porta, posicoes_estab, posicoes_peso,
     quantidade_verificacao_peso, sleep, tamanho_string, utiliza_estabilizacao_balanca,
     variacao_verificacao_peso,
     ativa_leitor_2, utiliza_leitor_ph, porta_leitor, porta_leitor_2, porta_leitor_ph,
     tipo_leitor, tipo_leitor_2, tipo_leitor_ph, string_inicio_leitor, string_inicio_leitor_2,
     string_inicio_leitor_ph, string_fim_leitor, string_fim_leitor_2, string_fim_leitor_ph,
     bits_segundos_leitor, bits_segundos_leitor_2, bits_segundos_leitor_ph,
     bits_dados_leitor, bits_dados_leitor_2, bits_dados_leitor_ph,
     bits_parada_leitor, bits_parada_leitor_2, bits_parada_leitor_ph,
     paridade_leitor, paridade_leitor_2, paridade_leitor_ph,
     controle_fluxo_leitor, controle_fluxo_leitor_2, controle_fluxo_leitor_ph,
     enviar_feedback_leitor_serial, env_feedback_leitor_serial_2,
     tamanho_medicao_ph, posicao_inicio_medicao_ph, numero_decimais_medicao_ph, utiliza_rfid,
     equip_clas_utiliza, equip_clas_confirmacao_auto,
     porta_impressora_1, porta_impressora_2, usa_spool_impressao_etiqueta, terminal_dif)
VALUES
    (1, 1, 'DESOSSA01', 'Balança Desossa 01', 'GENERICA', 0,
     0, 1, '1',
     0, 8, 1, 9600, 'E', 'I',
     3, 'NENHUM', 3, 2, 0,
     NULL, 3, 'NENHUM', 'COM1', 2, 3,
     3, 0, 7, 1,
     0,
     0, 0, 'COM2', NULL, NULL,
     'L', NULL, NULL, NULL, NULL,
     NULL, chr(13), NULL, NULL,
     9600, NULL, NULL,
     8, NULL, NULL,
     1, NULL, NULL,
     'NENHUM', NULL, NULL,
     'NENHUM', NULL, NULL,
     0, 0,
     NULL, NULL, NULL, 0,
     0, 0,
     'LPT1', NULL, 0, 0),
    (2, 1, 'DESOSSA02', 'Balança Desossa 02', 'TOLEDO', 0,
     0, 1, '2',
     0, 8, 1, 4800, '0', NULL,
     3, 'NENHUM', 13, 2, 0,
     NULL, 3, 'NENHUM', 'COM1', 3, 5,
     2, 0, 6, 1,
     0,
     0, 0, 'COM2', NULL, NULL,
     'L', NULL, NULL, NULL, NULL,
     NULL, chr(13), NULL, NULL,
     9600, NULL, NULL,
     8, NULL, NULL,
     1, NULL, NULL,
     'NENHUM', NULL, NULL,
     'NENHUM', NULL, NULL,
     0, 0,
     NULL, NULL, NULL, 0,
     0, 0,
     'LPT1', NULL, 0, 0);

INSERT INTO korva_pcp.parametro_balanca_item
    (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, comunicacao, ip, ip_porta,
     tamanho_buffer, detectar_porta_serial, comando_leitura_balanca, protocolo_captura_peso,
     forma_envio_peso, posicao_inicio_seq_pesagem, tamanho_seq_pesagem,
     armazena_buffer, bits_dados, bits_parada, bits_segundos, caracter_estab, caracter_zerada,
     casas_decimais_arredonda_peso, controle_fluxo, fim_string, inicio_string, intervalo_peso,
     mascara_string_peso, numero_decimais, paridade, porta, posicoes_estab, posicoes_peso,
     quantidade_verificacao_peso, sleep, tamanho_string, utiliza_estabilizacao_balanca,
     variacao_verificacao_peso)
VALUES
    (1, 1, 4, 1, 'S', NULL, NULL,
     0, 0, NULL, 0,
     0, NULL, NULL,
     0, 8, 1, 9600, 'E', 'I',
     3, 'NENHUM', 3, 2, 0,
     NULL, 3, 'NENHUM', 'COM1', 2, 3,
     3, 0, 7, 1,
     0),
    (2, 1, 6, 0, 'I', '127.0.0.1', 4001,
     0, 0, NULL, 0,
     0, NULL, NULL,
     0, NULL, NULL, NULL, 'E', 'I',
     3, NULL, 3, 2, 0,
     NULL, 3, NULL, NULL, 2, 3,
     3, 0, 7, 1,
     0),
    (3, 2, 1, 1, 'S', NULL, NULL,
     0, 0, NULL, 0,
     0, NULL, NULL,
     0, 8, 1, 4800, '0', NULL,
     3, 'NENHUM', 13, 2, 0,
     NULL, 3, 'NENHUM', 'COM1', 3, 5,
     2, 0, 6, 1,
     0);

-- Orders of this terminal (the company binds orders to terminals).
INSERT INTO korva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
SELECT o.id_ordem_producao, 1
  FROM korva_pcp.ordem_producao o
 WHERE o.id_ordem_producao <> 1010
UNION ALL
SELECT o.id_ordem_producao, 2
  FROM korva_pcp.ordem_producao o
 WHERE o.id_ordem_producao IN (1001, 1003, 1010);

------------------------------------------------------------------------------
-- Barcode layouts (recognised by the code's length)
--   30 digits: box label "01" + product (6) + net weight in grams (6) +
--              SIF (4) + box number (8) + factory code (3) + check digit
--    8 digits: the box number typed by hand
--   16 chars : quartering label "R" + slaughter record (13) + side (1/2) +
--              piece (1 traseiro, 2 ponta de agulha, 3 dianteiro); the
--              quarter's box carries this text as its box number
------------------------------------------------------------------------------

INSERT INTO korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave) VALUES
    (1, 'ETIQUETA DE CAIXA - 30 DÍGITOS', 30),
    (2, 'NÚMERO DA CAIXA DIGITADO - 8 DÍGITOS', 8),
    (3, 'ETIQUETA DE QUARTEIO / RASTREABILIDADE - 16 POSIÇÕES', 16);

INSERT INTO korva_pcp.item_parametro_codigo_barras
    (id_item_parametro_codigo_barras, id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES
    (11, 1, 'IDENTIFICADOR', 1, 2),
    (12, 1, 'CODIGO_PRODUTO', 3, 6),
    (13, 1, 'PESO_LIQUIDO', 9, 6),
    (14, 1, 'SIF', 15, 4),
    (15, 1, 'NUMERO_CAIXA', 19, 8),
    (16, 1, 'CODIGO_FABRICA', 27, 3),
    (17, 1, 'DIGITO_VERIFICADOR', 30, 1),
    (21, 2, 'NUMERO_CAIXA', 1, 8),
    (31, 3, 'NUMERO_CAIXA', 1, 16);

------------------------------------------------------------------------------
-- Containers of raw material: pallets, hook racks, reception
------------------------------------------------------------------------------

-- P501 retalho boxes of yesterday's deboning; P502 four pontas de agulha
-- of today's quartering (tendal quarters); P503 received retalho,
-- dismantled automatically when one of its boxes is read.
INSERT INTO korva_pcp.pallet (id_pallet, desmontar_automatico, data_criacao, usuario_criacao, data_desmontagem, usuario_desmontagem) VALUES
    (501, 0, current_date - 1 + time '15:20', 'operador', NULL, NULL),
    (502, 0, current_date + time '03:10', 'operador', NULL, NULL),
    (503, 1, current_date - 2 + time '17:05', 'supervisor', NULL, NULL);

-- G701 holds three dianteiros of today; G702 was dismantled yesterday.
INSERT INTO korva_pcp.gancheira (id_gancheira, sequencial_produto, id_idioma, data_criacao, usuario_criacao, data_desmontagem, usuario_desmontagem) VALUES
    ('701', 2, 1, current_date + time '05:40', 'operador', NULL, NULL),
    ('702', 2, 1, current_date - 1 + time '05:35', 'operador', current_date - 1 + time '09:10', 'supervisor');

INSERT INTO korva_ven.recepcao_produto
    (id_recepcao_produto, codigo_empresa, id_ordem_recebimento, data_recepcao, tipo_recepcao, id_destino_abate)
VALUES
    (801, 1, 7001, current_date - 2 + time '16:30', 'T', 1);

INSERT INTO korva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material) VALUES
    (8001, 801, 13);

INSERT INTO korva_ven.item_recepcao_produto
    (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, sequencial_produto_origem,
     numero_caixa, peso, peso_bruto, quantidade, usuario)
VALUES
    (8101, 801, 4, NULL, '00010005', 21.300, 23.150, 1, 'supervisor'),
    (8102, 801, 4, NULL, '00010006', 19.660, 21.510, 1, 'supervisor'),
    (8103, 801, 4, NULL, '00010010', 20.210, 22.060, 1, 'supervisor'),
    (8104, 801, 4, NULL, '00010011', 20.740, 22.590, 1, 'supervisor');

------------------------------------------------------------------------------
-- Quartering boxes: every side of today's carcasses (1001 to 1004, table
-- 302) and of yesterday's (1011, 1012, table 301) quartered into traseiro
-- (piece 1), ponta de agulha (2) and dianteiro (3). Box id =
-- (record - 1000) * 10 + (side - 1) * 3 + piece; the box number is the
-- quartering label "R" + record (13 digits) + side + piece.
------------------------------------------------------------------------------

CREATE TEMPORARY TABLE demo_quarto ON COMMIT DROP AS
SELECT (r.id_registro_abate - 1000) * 10 + (b.banda - 1) * 3 + p.tipo_peca AS id_lote_entrada,
       'R' || lpad(r.id_registro_abate::text, 13, '0') || b.banda::text || p.tipo_peca::text AS numero_caixa,
       r.id_registro_abate,
       r.id_carcaca_pesagem,
       r.id_endereco_almoxarifado,
       r.data_abate,
       r.id_tipificacao,
       la.id_lote_abate,
       la.id_destino_abate AS procedencia,
       b.banda,
       p.tipo_peca,
       p.sequencial_produto,
       CASE WHEN r.data_abate = current_date THEN 302 ELSE 301 END AS id_tabela_pcp,
       CASE WHEN r.data_abate = current_date THEN 3020 ELSE 3010 END + p.tipo_peca
           + CASE p.tipo_peca WHEN 2 THEN 1 WHEN 3 THEN -1 ELSE 0 END AS id_item_tabela_pcp,
       CASE p.tipo_peca
           WHEN 1 THEN 58.000 + mod(r.id_registro_abate * 7 + b.banda * 13, 40) / 10.0
           WHEN 2 THEN 19.000 + mod(r.id_registro_abate * 3 + b.banda * 7, 25) / 10.0
           ELSE 52.000 + mod(r.id_registro_abate * 11 + b.banda * 5, 45) / 10.0
       END AS peso
  FROM korva_pec.registro_abate r
  JOIN korva_pec.lote_abate la ON la.id_lote_abate = r.id_lote_abate
 CROSS JOIN (VALUES (1), (2)) AS b (banda)
 CROSS JOIN (VALUES (1, 1), (2, 3), (3, 2)) AS p (tipo_peca, sequencial_produto);

INSERT INTO korva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
     id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao,
     reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma, id_item_tabela_pcp,
     data_impressa, data_abate, sexo, codigo_sif, id_linha_producao, id_pallet, nome_terminal,
     segunda_via, cancelado, expedido, codigo_almoxarifado, id_endereco_almoxarifado, usuario_criacao,
     quarteio, desossa, origem, data_etiqueta, liberado, data_cancelamento, usuario_cancelamento,
     id_gancheira, bloqueado, procedencia)
SELECT q.id_lote_entrada, q.numero_caixa, q.data_abate, q.sequencial_produto, q.peso, 3, 'QUA',
       1, q.data_abate + 10, 1, 1, 0, 0, 1,
       0, 0, 0, q.id_tabela_pcp, 1, q.id_item_tabela_pcp,
       q.data_abate, q.data_abate, CASE WHEN q.id_tipificacao IN (3, 4) THEN 'F' ELSE 'M' END, '1234', 3,
       CASE WHEN q.id_lote_entrada IN (12, 15, 22, 25) THEN 502 END, 'QUARTEIO01',
       0,
       CASE WHEN q.id_lote_entrada IN (11, 14, 111, 114, 121, 124) THEN 1 ELSE 0 END, 0,
       3, q.id_endereco_almoxarifado, 'operador',
       1, 0, 'QT', q.data_abate + time '02:30' + q.id_lote_entrada * interval '20 seconds', 1,
       CASE WHEN q.id_lote_entrada IN (11, 14, 111, 114, 121, 124) THEN current_date END,
       CASE WHEN q.id_lote_entrada IN (11, 14, 111, 114, 121, 124) THEN 'operador' END,
       CASE WHEN q.id_lote_entrada IN (23, 26, 33) THEN '701' END, 0, q.procedencia
  FROM demo_quarto q;

INSERT INTO korva_pcp.quarteio
    (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem,
     data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,
     id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp, id_lote_entrada, data_estorno, usuario_estorno)
SELECT q.id_lote_entrada, 3, q.id_endereco_almoxarifado, q.sequencial_produto, q.id_carcaca_pesagem,
       q.data_abate + time '02:30' + q.id_lote_entrada * interval '20 seconds', q.peso, -3.300, 'operador', 3, 'Q',
       q.tipo_peca, q.id_registro_abate, q.banda, 'P', 'QUARTEIO01', q.id_tabela_pcp, q.id_lote_entrada, NULL, NULL
  FROM demo_quarto q;

INSERT INTO korva_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca)
SELECT q.id_lote_entrada, q.id_lote_entrada, q.id_lote_abate, 1
  FROM demo_quarto q;

------------------------------------------------------------------------------
-- Raw-material boxes with eight-digit numbers (retalho 80/20)
--   501-504 on pallet P501, from yesterday's deboning (table 107)
--   505, 506, 510, 511 received from the branch (reception 801); 510 and
--             511 on pallet P503 (dismantled automatically)
--   507 blocked by quality, 508 expired yesterday, 509 in the return
--   ("Devolução") warehouse, not released
------------------------------------------------------------------------------

INSERT INTO korva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
     id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao,
     reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma, id_item_tabela_pcp,
     data_impressa, data_abate, sexo, codigo_sif, id_linha_producao, id_pallet, nome_terminal,
     segunda_via, cancelado, expedido, codigo_almoxarifado, id_endereco_almoxarifado,
     id_item_recepcao_produto, usuario_criacao, quarteio, desossa, origem, data_etiqueta, liberado, bloqueado)
VALUES
    (501, '00010001', current_date - 1, 4, 20.150, 1, 'PRO', 1, current_date + 4, 1, 3, 1.850, 0, 1, 0, 0.050, 1.800, 107, 1, 1073,
     current_date - 1, current_date - 1, NULL, '1234', 1, 501, 'DESOSSA01', 0, 0, 0, 1, 103, NULL, 'operador', 0, 1, 'DS', current_date - 1 + time '14:02', 1, 0),
    (502, '00010002', current_date - 1, 4, 19.870, 1, 'PRO', 1, current_date + 4, 1, 3, 1.850, 0, 1, 0, 0.050, 1.800, 107, 1, 1073,
     current_date - 1, current_date - 1, NULL, '1234', 1, 501, 'DESOSSA01', 0, 0, 0, 1, 103, NULL, 'operador', 0, 1, 'DS', current_date - 1 + time '14:09', 1, 0),
    (503, '00010003', current_date - 1, 4, 20.430, 1, 'PRO', 1, current_date + 4, 1, 3, 1.850, 0, 1, 0, 0.050, 1.800, 107, 1, 1073,
     current_date - 1, current_date - 1, NULL, '1234', 1, 501, 'DESOSSA01', 0, 0, 0, 1, 103, NULL, 'operador', 0, 1, 'DS', current_date - 1 + time '14:17', 1, 0),
    (504, '00010004', current_date - 1, 4, 20.020, 1, 'PRO', 1, current_date + 4, 1, 3, 1.850, 0, 1, 0, 0.050, 1.800, 107, 1, 1073,
     current_date - 1, current_date - 1, NULL, '1234', 1, 501, 'DESOSSA01', 0, 0, 0, 1, 103, NULL, 'operador', 0, 1, 'DS', current_date - 1 + time '14:25', 1, 0),
    (505, '00010005', current_date - 2, 4, 21.300, 1, 'REC', 3, current_date + 3, 1, 3, 1.850, 0, 0, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 2, NULL, NULL, '1234', NULL, NULL, NULL, 1, 0, 0, 1, 103, 8101, 'supervisor', 0, 0, 'RC', current_date - 2 + time '16:40', 1, 0),
    (506, '00010006', current_date - 2, 4, 19.660, 1, 'REC', 3, current_date + 3, 1, 3, 1.850, 0, 0, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 2, NULL, NULL, '1234', NULL, NULL, NULL, 0, 0, 0, 1, 103, 8102, 'supervisor', 0, 0, 'RC', current_date - 2 + time '16:41', 1, 0),
    (507, '00010007', current_date - 1, 4, 20.500, 1, 'PRO', 1, current_date + 4, 1, 3, 1.850, 0, 1, 0, 0.050, 1.800, 107, 1, 1073,
     current_date - 1, current_date - 1, NULL, '1234', 1, NULL, 'DESOSSA01', 0, 0, 0, 1, 103, NULL, 'operador', 0, 1, 'DS', current_date - 1 + time '14:33', 1, 1),
    (508, '00010008', current_date - 6, 4, 18.940, 1, 'PRO', 1, current_date - 1, 1, 3, 1.850, 0, 1, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 6, current_date - 6, NULL, '1234', 1, NULL, 'DESOSSA01', 0, 0, 0, 1, 103, NULL, 'operador', 0, 1, 'DS', current_date - 6 + time '13:50', 1, 0),
    (509, '00010009', current_date - 3, 4, 20.080, 5, 'DEV', 1, current_date + 2, 1, 3, 1.850, 0, 0, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 3, current_date - 3, NULL, '1234', NULL, NULL, NULL, 0, 0, 0, 2, 201, NULL, 'supervisor', 0, 0, 'DV', current_date - 1 + time '10:15', 0, 0),
    (510, '00010010', current_date - 2, 4, 20.210, 1, 'REC', 3, current_date + 3, 1, 3, 1.850, 0, 0, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 2, NULL, NULL, '1234', NULL, 503, NULL, 0, 0, 0, 1, 103, 8103, 'supervisor', 0, 0, 'RC', current_date - 2 + time '16:42', 1, 0),
    (511, '00010011', current_date - 2, 4, 20.740, 1, 'REC', 3, current_date + 3, 1, 3, 1.850, 0, 0, 0, 0.050, 1.800, NULL, 1, NULL,
     current_date - 2, NULL, NULL, '1234', NULL, 503, NULL, 0, 0, 0, 1, 103, 8104, 'supervisor', 0, 0, 'RC', current_date - 2 + time '16:43', 1, 0);

INSERT INTO korva_pcp.setor_bloqueio (codigo_setor, descricao) VALUES
    (1, 'GARANTIA DA QUALIDADE'),
    (2, 'SERVIÇO DE INSPEÇÃO FEDERAL');

INSERT INTO korva_pcp.motivo_bloqueio (codigo_motivo, descricao) VALUES
    (1, 'TEMPERATURA ACIMA DE 7 °C NO RECEBIMENTO'),
    (2, 'AGUARDANDO LAUDO LABORATORIAL');

INSERT INTO korva_pcp.historico_bloqueio_lote_entrada
    (id_historico_bloqueio, id_lote_entrada, codigo_setor, codigo_motivo, data_bloqueio, usuario_bloqueio, data_desbloqueio, usuario_desbloqueio)
VALUES
    (1, 507, 1, 1, current_date + time '06:10', 'supervisor', NULL, NULL);

INSERT INTO korva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
    (1, 'ETIQUETA DANIFICADA'),
    (2, 'ETIQUETA ILEGÍVEL'),
    (3, 'FALHA NA IMPRESSÃO'),
    (4, 'TROCA DE EMBALAGEM');

INSERT INTO korva_pcp.segunda_via (id_segunda_via, id_lote_entrada, id_motivo_segunda_via, estacao, data_criacao, usuario_criacao) VALUES
    (1, 505, 2, 'DESOSSA01', current_date - 1 + time '10:05', 'supervisor');

------------------------------------------------------------------------------
-- Weighings already made
--   order 1007 (closed): yesterday's four traseiros, early this morning
--   order 1001: the two traseiros of carcass 1001
--   order 2005 (closed): two containers of gordura
-- The quarter boxes weighed are consumed (cancelado 1, see above).
------------------------------------------------------------------------------

INSERT INTO korva_pec.pesagem_desossa
    (id_pesagem_desossa, id_ordem_producao, numero, peso, id_local_producao, id_qualidade_carcaca,
     id_tipificacao_gado, id_especie_gado, usuario, sequencial_produto, id_parametro_lote, data_movimento,
     forma_entrada, id_lote_entrada, id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade,
     banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, nome_terminal,
     id_recipiente_industrial, peso_recipiente, qtde_vara, tara_total_vara, tara_balancim,
     sq_conta_corrente_entrada, sq_conta_corrente_saida, pesagem_gerada_processo_autom)
SELECT v.id, v.ordem, v.numero, l.peso - 0.180, NULL, r.id_qualidade,
       r.id_tipificacao, r.id_especie, 'operador', l.sequencial_produto, NULL, v.quando,
       'A', l.id_lote_entrada, l.id_endereco_almoxarifado, r.id_registro_abate, l.numero_caixa,
       q.banda, 0, 3.300, 1.500, 3.300, 'DESOSSA01',
       NULL, NULL, 0, 0, 0,
       NULL, NULL, 0
  FROM (VALUES (1, 1007, 1, 111, current_date + time '03:20'),
               (2, 1007, 2, 114, current_date + time '03:24'),
               (3, 1007, 3, 121, current_date + time '03:31'),
               (4, 1007, 4, 124, current_date + time '03:35'),
               (5, 1001, 1, 11, current_date + time '06:41'),
               (6, 1001, 2, 14, current_date + time '06:44')) AS v (id, ordem, numero, id_lote_entrada, quando)
  JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = v.id_lote_entrada
  JOIN korva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada
  JOIN korva_pec.registro_abate r ON r.id_registro_abate = q.id_registro_abate;

INSERT INTO korva_pec.pesagem_desossa
    (id_pesagem_desossa, id_ordem_producao, numero, peso, usuario, sequencial_produto, data_movimento,
     forma_entrada, id_endereco_almoxarifado, tara_gancheira, tara_carretilha, tara_gancheira_produto,
     tara_carretilha_produto, nome_terminal, id_recipiente_industrial, peso_recipiente, qtde_vara,
     tara_total_vara, tara_balancim, pesagem_gerada_processo_autom)
VALUES
    (8, 2005, 1, 48.860, 'operador', 5, current_date + time '08:02', 'B', 103, 0, 0, 0, 0, 'DESOSSA01', 1, 38.500, 0, 0, 0, 0),
    (9, 2005, 2, 51.420, 'operador', 5, current_date + time '08:09', 'B', 103, 0, 0, 0, 0, 'DESOSSA01', 1, 38.500, 0, 0, 0, 0);

INSERT INTO korva_pec.pesagem_desossa_log
    (id_pesagem_desossa_log, id_pesagem_desossa, data, username, descricao, liberacao, id_ordem_producao)
VALUES
    (1, 0, current_date + time '05:05', 'supervisor', 'ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P ', 0, 1007),
    (2, 6, current_date + time '06:52', 'operador', 'PESO INVÁLIDO - ID_PESAGEM: 7 NÚMERO: 3 PESO: 12,34 ', 1, 1001),
    (3, 0, current_date + time '08:30', 'supervisor', 'ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P ', 0, 2005);

------------------------------------------------------------------------------
-- Production stops: categories, reasons and two finished stops
------------------------------------------------------------------------------

INSERT INTO korva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES
    (1, 'MANUTENÇÃO'),
    (2, 'FALTA DE MATÉRIA-PRIMA'),
    (3, 'PESSOAL'),
    (4, 'QUALIDADE'),
    (5, 'OUTROS');

INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) VALUES
    (11, 1, 'QUEBRA DE EQUIPAMENTO'),
    (12, 1, 'AJUSTE DA BALANÇA'),
    (13, 1, 'AFIAÇÃO DE FACAS'),
    (21, 2, 'AGUARDANDO QUARTOS DA CÂMARA'),
    (22, 2, 'ATRASO NO ABATE'),
    (31, 3, 'INTERVALO DE REFEIÇÃO'),
    (32, 3, 'TREINAMENTO'),
    (33, 3, 'GINÁSTICA LABORAL'),
    (41, 4, 'INSPEÇÃO DO S.I.F.'),
    (42, 4, 'HIGIENIZAÇÃO DA MESA'),
    (51, 5, 'FALTA DE ENERGIA'),
    (52, 5, 'FALTA DE EMBALAGEM');

INSERT INTO korva_pcp.controle_parada_producao
    (id_controle_parada_producao, id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio,
     operador, origem_parada, data_hora_final, id_categoria_parada_motivo)
VALUES
    (1, 1, 108, 'DESOSSA01', current_date - 1 + time '14:00', 'operador', 0, current_date - 1 + time '14:45', 31),
    (2, 1, 101, 'DESOSSA01', current_date + time '08:15', 'operador', 0, current_date + time '08:32', 12);

------------------------------------------------------------------------------
-- People: employees and their deboning rights, users' company and write
-- restrictions. "operador" may weigh automatically but not by hand;
-- "supervisor" has the manual rights and the second-copy right (the right a
-- release of the station checks besides the password), not the automatic
-- weighing.
------------------------------------------------------------------------------

INSERT INTO korva_rh.funcionario
    (codigo_funcionario, nome, username, permitir_pesagem_desossa_aut, permite_pesagem_desossa_manual,
     pesagem_desossa_manual, pesagem_desossa_leitor, permite_impressao_2_via)
VALUES
    (1, 'JOÃO CARLOS DA SILVA', 'operador', 1, 0, 0, 0, 0),
    (2, 'MARIA APARECIDA DE SOUZA', 'supervisor', 0, 1, 1, 1, 1),
    (3, 'PEDRO HENRIQUE OLIVEIRA', NULL, 0, 0, 0, 0, 0),
    (4, 'ANTÔNIO FERREIRA LIMA', NULL, 1, 1, 1, 0, 0);

INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES
    ('operador', 1),
    ('supervisor', 1);

INSERT INTO korva.usuario_restricao (usuario, no_insert, no_update, no_delete) VALUES
    ('operador', 0, 0, 1),
    ('supervisor', 0, 0, 0);

------------------------------------------------------------------------------
-- Sequences past the ids used above, so that the application's nextval
-- never collides with a demo row. The box-number sequence goes past the
-- largest all-digit box number.
------------------------------------------------------------------------------

DO $$
DECLARE
    r      record;
    v_max  numeric;
    v_ult  numeric;
BEGIN
    FOR r IN
        SELECT * FROM (VALUES
            ('korva_pcp.sq_lote_entrada', 'korva_pcp.lote_entrada', 'id_lote_entrada'),
            ('korva_pcp.sq_quarteio', 'korva_pcp.quarteio', 'id_quarteio'),
            ('korva_pcp.sq_lote_entrada_lote_abate', 'korva_pcp.lote_entrada_lote_abate', 'id_lote_entrada_lote_abate'),
            ('korva_pcp.sq_controle_parada_producao', 'korva_pcp.controle_parada_producao', 'id_controle_parada_producao'),
            ('korva_pcp.sq_arquivos_grf_impressao', 'korva_pcp.arquivos_grf_impressao', 'id_arquivos_grf_impressao'),
            ('korva_pcp.sq_historico_horas_tabela_pcp', 'korva_pcp.historico_horas_tabela_pcp', 'id_historico_horas_tabela_pcp'),
            ('korva_pcp.sq_segunda_via', 'korva_pcp.segunda_via', 'id_segunda_via'),
            ('korva_pcp.sq_historico_bloqueio_lote_entrada', 'korva_pcp.historico_bloqueio_lote_entrada', 'id_historico_bloqueio'),
            ('korva_pec.sq_pesagem_desossa', 'korva_pec.pesagem_desossa', 'id_pesagem_desossa'),
            ('korva_pec.sq_pesagem_desossa_log', 'korva_pec.pesagem_desossa_log', 'id_pesagem_desossa_log'),
            ('korva_ven.sq_item_recepcao_produto', 'korva_ven.item_recepcao_produto', 'id_item_recepcao_produto')
        ) AS s (sequencia, tabela, coluna)
    LOOP
        EXECUTE format('SELECT max(%I) FROM %s', r.coluna, r.tabela) INTO v_max;
        -- The weighing refused this morning drew id 7 of the weighing sequence.
        IF r.sequencia = 'korva_pec.sq_pesagem_desossa' THEN
            v_max := greatest(coalesce(v_max, 0), 9);
        END IF;
        SELECT coalesce(s.last_value, 0) INTO v_ult
          FROM pg_sequences s
         WHERE s.schemaname || '.' || s.sequencename = r.sequencia;
        IF v_max IS NOT NULL AND v_max > coalesce(v_ult, 0) THEN
            PERFORM setval(r.sequencia::regclass, v_max::bigint);
        END IF;
    END LOOP;

    SELECT max(numero_caixa::numeric) INTO v_max
      FROM korva_pcp.lote_entrada
     WHERE numero_caixa ~ '^[0-9]+$';
    SELECT coalesce(s.last_value, 0) INTO v_ult
      FROM pg_sequences s
     WHERE s.schemaname = 'korva_pcp' AND s.sequencename = 'sq_numero_caixa';
    IF v_max IS NOT NULL AND v_max > coalesce(v_ult, 0) THEN
        PERFORM setval('korva_pcp.sq_numero_caixa', v_max::bigint);
    END IF;
END
$$;
