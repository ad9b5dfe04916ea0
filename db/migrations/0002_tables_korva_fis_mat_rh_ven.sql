-- Tables, views and sequences of the schemas korva, korva_fis, korva_mat,
-- korva_rh and korva_ven: installation configuration, session hand-over and
-- key tables, companies, warehouses and materials, employees' rights,
-- products, label layouts, receptions and the product stock ledger.
--
-- Names are unquoted and lower case so that the upper-case names of the
-- module's statements resolve. Every object is created only when missing, so
-- running the file again changes nothing. Foreign keys to korva_pcp and
-- korva_pec tables are added by the migrations that create those tables.

------------------------------------------------------------------------------
-- korva
------------------------------------------------------------------------------

-- Installation configuration: a single row, one column per configuration
-- item, read as "SELECT <item> FROM KORVA.CONFIG_KORVA".
CREATE TABLE IF NOT EXISTS korva.config_korva (
    versao_controle_estoque  numeric,
    utiliza_rendimento       numeric(1) DEFAULT 0,
    arquivo_balanca_desossa  varchar(255),
    imprimir_etq_quarteio    numeric(1),
    gerar_estoque_abate      varchar(1)
);
-- At most one row: the table is cross-joined without a key.
CREATE UNIQUE INDEX IF NOT EXISTS ix_config_korva_linha_unica ON korva.config_korva ((1));
COMMENT ON TABLE korva.config_korva IS
    'Installation configuration: one row, each configuration item is a column.';
COMMENT ON COLUMN korva.config_korva.versao_controle_estoque IS
    'Stock control version: 1 or 2.';
COMMENT ON COLUMN korva.config_korva.utiliza_rendimento IS
    '1 = yield control in use (lot and family rules); null counts as 0.';
COMMENT ON COLUMN korva.config_korva.arquivo_balanca_desossa IS
    'Scale file of the deboning station; when set the scale switch is shown.';
COMMENT ON COLUMN korva.config_korva.imprimir_etq_quarteio IS
    'Null or not 0 = quartering labels are printed (traceability read directly); 0 = quarter lookup.';
COMMENT ON COLUMN korva.config_korva.gerar_estoque_abate IS
    '''X'' = slaughter stock is generated (automatic quartering check applies).';

-- Session hand-over rows. The host writes ('*BDE*<PARAMETER>', n_value,
-- c_value) and the module reads and deletes "where name like '*BDE*%'".
-- Terminals share the database, so every database session sees only its own
-- rows: the rows live in korva_session_dados tagged with the backend pid, and
-- korva.korva_session is an updatable view over the current session's rows.
-- Inserts through the view take the pid from the column default.
CREATE TABLE IF NOT EXISTS korva.korva_session_dados (
    sessao   integer NOT NULL DEFAULT pg_backend_pid(),
    name     varchar(100) NOT NULL,
    n_value  numeric,
    c_value  varchar(4000)
);
CREATE INDEX IF NOT EXISTS ix_korva_session_dados_sessao_name
    ON korva.korva_session_dados (sessao, name);
COMMENT ON TABLE korva.korva_session_dados IS
    'Rows of korva.korva_session of every database session; read and written only through the view.';
COMMENT ON COLUMN korva.korva_session_dados.sessao IS
    'Backend pid of the session that wrote the row (pg_backend_pid()).';

CREATE OR REPLACE VIEW korva.korva_session WITH (security_barrier) AS
    SELECT name, n_value, c_value
      FROM korva.korva_session_dados
     WHERE sessao = pg_backend_pid();
COMMENT ON VIEW korva.korva_session IS
    'Parameters handed over by the host to the module, of the current database session only. name = ''*BDE*'' + parameter name, n_value = order, c_value = value.';

-- Key table for passing lists of values to statements ("... IN (SELECT
-- NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = n)"). Every caller empties its
-- key, fills it and reads it on its own connection; the terminals use the
-- same keys, so the rows are kept per database session in the same way as
-- korva_session: otherwise one terminal would empty or read another's list.
CREATE TABLE IF NOT EXISTS korva.clausula_in_dados (
    sessao    integer NOT NULL DEFAULT pg_backend_pid(),
    chave     integer NOT NULL,
    numero    numeric,
    data      timestamp(0),
    caracter  varchar(4000)
);
CREATE INDEX IF NOT EXISTS ix_clausula_in_dados_sessao_chave
    ON korva.clausula_in_dados (sessao, chave);
COMMENT ON TABLE korva.clausula_in_dados IS
    'Rows of korva.clausula_in of every database session; read and written only through the view.';
COMMENT ON COLUMN korva.clausula_in_dados.sessao IS
    'Backend pid of the session that wrote the row (pg_backend_pid()).';

CREATE OR REPLACE VIEW korva.clausula_in WITH (security_barrier) AS
    SELECT chave, numero, data, caracter
      FROM korva.clausula_in_dados
     WHERE sessao = pg_backend_pid();
COMMENT ON VIEW korva.clausula_in IS
    'Lists of values under a caller-reserved key (1, 3, 33, 99 ...), of the current database session only. Each row fills one of numero, data, caracter.';

-- Oracle's ALL_USERS over the PostgreSQL roles that can log in. Role names are
-- kept as they are (lower case in PostgreSQL), so callers compare with the
-- role name as PostgreSQL spells it; user_id is the role's oid.
CREATE OR REPLACE VIEW korva.all_users AS
    SELECT r.rolname::varchar(128)   AS username,
           r.oid::bigint::numeric    AS user_id,
           NULL::timestamp(0)        AS created
      FROM pg_catalog.pg_roles r
     WHERE r.rolcanlogin;
COMMENT ON VIEW korva.all_users IS
    'Database users (login roles): username = role name as PostgreSQL spells it (lower case), user_id = role oid, created unknown (null).';

------------------------------------------------------------------------------
-- korva_fis
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_fis.empresa (
    codigo_empresa  numeric NOT NULL,
    razao_social    varchar(250),
    logotipo        bytea,
    sif             varchar(20),
    CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);
COMMENT ON TABLE korva_fis.empresa IS 'Company: name, logo and inspection (SIF) code.';
COMMENT ON COLUMN korva_fis.empresa.logotipo IS 'Company logo picture shown in report titles.';
COMMENT ON COLUMN korva_fis.empresa.sif IS 'The company''s sanitary inspection (SIF) code.';

CREATE TABLE IF NOT EXISTS korva_fis.inconsistencia_contabilizacao (
    codigo_empresa  numeric,
    data            timestamp(0),
    chave           varchar(100),
    especie         varchar(20),
    documento       varchar(60),
    descricao_erro  varchar(4000)
);
CREATE INDEX IF NOT EXISTS ix_inconsistencia_contabilizacao_data_especie
    ON korva_fis.inconsistencia_contabilizacao (data, especie);
COMMENT ON TABLE korva_fis.inconsistencia_contabilizacao IS
    'Accounting inconsistencies found by pkg_inconsistencia_contabil, listed and then emptied by the module.';

------------------------------------------------------------------------------
-- korva_mat
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_mat.almoxarifado (
    codigo_almoxarifado  numeric NOT NULL,
    codigo_empresa       numeric,
    nome                 varchar(200),
    devolucao            numeric(1) DEFAULT 0,
    CONSTRAINT pk_almoxarifado PRIMARY KEY (codigo_almoxarifado),
    CONSTRAINT fk_almoxarifado_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
CREATE INDEX IF NOT EXISTS ix_almoxarifado_codigo_empresa
    ON korva_mat.almoxarifado (codigo_empresa);
COMMENT ON TABLE korva_mat.almoxarifado IS 'Warehouse (store) of a company.';
COMMENT ON COLUMN korva_mat.almoxarifado.devolucao IS '1 = return ("Devolução") warehouse.';

CREATE TABLE IF NOT EXISTS korva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado  numeric NOT NULL,
    codigo_almoxarifado       numeric,
    descricao                 varchar(200),
    busca                     varchar(60),
    CONSTRAINT pk_endereco_almoxarifado PRIMARY KEY (id_endereco_almoxarifado),
    CONSTRAINT fk_endereco_almoxarifado_codigo_almoxarifado FOREIGN KEY (codigo_almoxarifado)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado)
);
CREATE INDEX IF NOT EXISTS ix_endereco_almoxarifado_codigo_almoxarifado_busca
    ON korva_mat.endereco_almoxarifado (codigo_almoxarifado, busca);
COMMENT ON TABLE korva_mat.endereco_almoxarifado IS 'Storage address inside a warehouse.';
COMMENT ON COLUMN korva_mat.endereco_almoxarifado.busca IS 'Sort key of the address list.';

CREATE TABLE IF NOT EXISTS korva_mat.camara (
    id_camara      numeric NOT NULL,
    numero_camara  varchar(20),
    descricao      varchar(200),
    CONSTRAINT pk_camara PRIMARY KEY (id_camara)
);
COMMENT ON TABLE korva_mat.camara IS
    'Cold chamber; shown as numero_camara || '' - '' || descricao.';

CREATE TABLE IF NOT EXISTS korva_mat.parametro_materiais (
    codigo_empresa        numeric NOT NULL,
    dias_futuros_estoque  numeric,
    CONSTRAINT pk_parametro_materiais PRIMARY KEY (codigo_empresa),
    CONSTRAINT fk_parametro_materiais_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
COMMENT ON TABLE korva_mat.parametro_materiais IS 'Materials parameters, one row per company.';
COMMENT ON COLUMN korva_mat.parametro_materiais.dias_futuros_estoque IS
    'Days after today a production date may be ("Dias Futuro Estoque"); null counts as 0.';

CREATE TABLE IF NOT EXISTS korva_mat.tipo_movimentacao (
    codigo_tipo_movimentacao  numeric NOT NULL,
    descricao                 varchar(200),
    especie_relacionada       varchar(20),
    CONSTRAINT pk_tipo_movimentacao PRIMARY KEY (codigo_tipo_movimentacao)
);
COMMENT ON TABLE korva_mat.tipo_movimentacao IS 'Stock movement type.';
COMMENT ON COLUMN korva_mat.tipo_movimentacao.especie_relacionada IS
    'Movement kind written as especie_movimento of the boxes moved with this type (e.g. DEV).';

------------------------------------------------------------------------------
-- korva_rh
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_rh.funcionario (
    codigo_funcionario              numeric NOT NULL,
    nome                            varchar(200),
    username                        varchar(60),
    permitir_pesagem_desossa_aut    numeric(1) DEFAULT 0,
    permite_pesagem_desossa_manual  numeric(1) DEFAULT 0,
    pesagem_desossa_manual          numeric(1) DEFAULT 0,
    pesagem_desossa_leitor          numeric(1) DEFAULT 0,
    permite_impressao_2_via         numeric(1) DEFAULT 0,
    CONSTRAINT pk_funcionario PRIMARY KEY (codigo_funcionario)
);
CREATE INDEX IF NOT EXISTS ix_funcionario_username ON korva_rh.funcionario (username);
COMMENT ON TABLE korva_rh.funcionario IS 'Employee and the deboning rights of the database user he logs in with.';
COMMENT ON COLUMN korva_rh.funcionario.username IS 'Database user of the employee (compared with USER).';
COMMENT ON COLUMN korva_rh.funcionario.permitir_pesagem_desossa_aut IS '1 = may use "Pesagem Automática".';
COMMENT ON COLUMN korva_rh.funcionario.permite_pesagem_desossa_manual IS '1 = manual weighing right ("Pesagem Manual", quantity panel, "Gancheira" in the manual form).';
COMMENT ON COLUMN korva_rh.funcionario.pesagem_desossa_manual IS '1 = the manual entry form is allowed (with permite_pesagem_desossa_manual).';
COMMENT ON COLUMN korva_rh.funcionario.pesagem_desossa_leitor IS '1 = manual weight allowed in the "Leitor e Balança" form.';
COMMENT ON COLUMN korva_rh.funcionario.permite_impressao_2_via IS '1 = may print second copies of labels.';

------------------------------------------------------------------------------
-- korva_ven: label layouts
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_ven.layout_exp (
    id_layout_exp           numeric NOT NULL,
    descricao               varchar(200),
    prefixo                 varchar(20),
    extensao                varchar(10),
    tipo                    varchar(10),
    id_idioma               numeric,
    sql                     text,
    ativo                   numeric(1) DEFAULT 1,
    novo_layout             numeric(1) DEFAULT 0,
    layout_etiqueta         text,
    layout_etiqueta_300dpi  text,
    layout_etiqueta_600dpi  text,
    data_utilizacao         timestamp(0),
    CONSTRAINT pk_layout_exp PRIMARY KEY (id_layout_exp)
);
COMMENT ON TABLE korva_ven.layout_exp IS
    'Label layout: a field list (layout_exp_registro / layout_exp_campo) or a printer-language template, with its data statement.';
COMMENT ON COLUMN korva_ven.layout_exp.sql IS 'Data statement of the label, with named binds.';
COMMENT ON COLUMN korva_ven.layout_exp.ativo IS '1 = active layout; 0 = inactive.';
COMMENT ON COLUMN korva_ven.layout_exp.novo_layout IS '1 = template layout (layout_etiqueta*); 0 or null = field-list layout.';
COMMENT ON COLUMN korva_ven.layout_exp.layout_etiqueta IS 'Template for 203 dpi printers, placeholders <<COLUMN>> / <<UNICODE COLUMN>>.';
COMMENT ON COLUMN korva_ven.layout_exp.layout_etiqueta_300dpi IS 'Template for 300 dpi printers.';
COMMENT ON COLUMN korva_ven.layout_exp.layout_etiqueta_600dpi IS 'Template for 600 dpi printers.';
COMMENT ON COLUMN korva_ven.layout_exp.data_utilizacao IS 'Last use of the layout (pkg_layout_exp.setar_data_utilizacao).';

CREATE TABLE IF NOT EXISTS korva_ven.layout_exp_registro (
    id_layout_exp_registro  numeric NOT NULL,
    id_layout_exp           numeric,
    ordem                   numeric,
    fixo                    numeric(1) DEFAULT 0,
    CONSTRAINT pk_layout_exp_registro PRIMARY KEY (id_layout_exp_registro),
    CONSTRAINT fk_layout_exp_registro_id_layout_exp FOREIGN KEY (id_layout_exp)
        REFERENCES korva_ven.layout_exp (id_layout_exp)
);
CREATE INDEX IF NOT EXISTS ix_layout_exp_registro_id_layout_exp_ordem
    ON korva_ven.layout_exp_registro (id_layout_exp, ordem);
COMMENT ON TABLE korva_ven.layout_exp_registro IS 'Record (line) of a field-list label layout.';
COMMENT ON COLUMN korva_ven.layout_exp_registro.fixo IS '1 = fixed-width record (fields padded to tamanho).';

CREATE TABLE IF NOT EXISTS korva_ven.layout_exp_campo (
    id_layout_exp_campo     numeric NOT NULL,
    id_layout_exp_registro  numeric,
    ordem                   numeric,
    tipo                    varchar(1),
    formato                 varchar(60),
    tamanho                 numeric,
    conteudo                varchar(4000),
    nome                    varchar(100),
    elimina_espaco_vazio    numeric(1) DEFAULT 0,
    CONSTRAINT pk_layout_exp_campo PRIMARY KEY (id_layout_exp_campo),
    CONSTRAINT fk_layout_exp_campo_id_layout_exp_registro FOREIGN KEY (id_layout_exp_registro)
        REFERENCES korva_ven.layout_exp_registro (id_layout_exp_registro)
);
CREATE INDEX IF NOT EXISTS ix_layout_exp_campo_id_layout_exp_registro_ordem
    ON korva_ven.layout_exp_campo (id_layout_exp_registro, ordem);
COMMENT ON TABLE korva_ven.layout_exp_campo IS 'Field of a record of a field-list label layout.';
COMMENT ON COLUMN korva_ven.layout_exp_campo.tipo IS
    '''V'' = variable (conteudo names a column of the data statement), ''U'' = variable holding hex-spelled UTF-16 text, other = constant.';
COMMENT ON COLUMN korva_ven.layout_exp_campo.formato IS 'TO_CHAR format of numbers and dates.';
COMMENT ON COLUMN korva_ven.layout_exp_campo.tamanho IS 'Field width in fixed-width records.';
COMMENT ON COLUMN korva_ven.layout_exp_campo.conteudo IS 'Constant text, or the column name for variable fields.';
COMMENT ON COLUMN korva_ven.layout_exp_campo.elimina_espaco_vazio IS '1 = trim the value instead of padding it.';

-- id_pacote_grf references korva_pcp.pacote_grf; that key is added with
-- korva_pcp's tables.
CREATE TABLE IF NOT EXISTS korva_ven.layout_exp_grf (
    id_layout_exp  numeric NOT NULL,
    id_pacote_grf  numeric NOT NULL,
    CONSTRAINT pk_layout_exp_grf PRIMARY KEY (id_layout_exp, id_pacote_grf),
    CONSTRAINT fk_layout_exp_grf_id_layout_exp FOREIGN KEY (id_layout_exp)
        REFERENCES korva_ven.layout_exp (id_layout_exp)
);
CREATE INDEX IF NOT EXISTS ix_layout_exp_grf_id_pacote_grf
    ON korva_ven.layout_exp_grf (id_pacote_grf);
COMMENT ON TABLE korva_ven.layout_exp_grf IS 'Printer graphics packages a label layout needs.';

------------------------------------------------------------------------------
-- korva_mat.material (after the layouts it refers to)
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_mat.material (
    codigo_material      numeric NOT NULL,
    descricao            varchar(250),
    codigo_almoxarifado  numeric,
    id_layout_exp        numeric,
    CONSTRAINT pk_material PRIMARY KEY (codigo_material),
    CONSTRAINT fk_material_codigo_almoxarifado FOREIGN KEY (codigo_almoxarifado)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    CONSTRAINT fk_material_id_layout_exp FOREIGN KEY (id_layout_exp)
        REFERENCES korva_ven.layout_exp (id_layout_exp)
);
COMMENT ON TABLE korva_mat.material IS 'Material of the products: default warehouse and production label layout.';
COMMENT ON COLUMN korva_mat.material.codigo_almoxarifado IS 'Warehouse used when a box has none.';
COMMENT ON COLUMN korva_mat.material.id_layout_exp IS 'Production label layout of the material''s products.';

------------------------------------------------------------------------------
-- korva_ven: products
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_ven.embalagem (
    id_embalagem  numeric NOT NULL,
    descricao     varchar(200),
    peso          numeric(15,3),
    CONSTRAINT pk_embalagem PRIMARY KEY (id_embalagem)
);
COMMENT ON TABLE korva_ven.embalagem IS 'Packaging (box) kind.';
COMMENT ON COLUMN korva_ven.embalagem.peso IS 'Packaging weight in kg (box tare).';

CREATE TABLE IF NOT EXISTS korva_ven.linha (
    id_linha   numeric NOT NULL,
    descricao  varchar(200),
    origem     varchar(1),
    CONSTRAINT pk_linha PRIMARY KEY (id_linha)
);
COMMENT ON TABLE korva_ven.linha IS 'Product line.';
COMMENT ON COLUMN korva_ven.linha.origem IS '''T'' = tendal (carcass hanging) products.';

-- id_grupo references korva_pcp.grupo; that key is added with korva_pcp's
-- tables.
CREATE TABLE IF NOT EXISTS korva_ven.produto (
    sequencial_produto             numeric NOT NULL,
    codigo_produto                 varchar(20),
    descricao                      varchar(250),
    codigo_almoxarifado            numeric,
    id_grupo                       numeric,
    codigo_material                numeric,
    codigo_unidade_medida          varchar(10),
    id_linha                       numeric,
    id_embalagem                   numeric,
    forma_movimentacao             varchar(1),
    movimentacao_producao          varchar(1),
    tara_carretilha                numeric(15,3),
    tara_gancheira                 numeric(15,3),
    tara_balancim                  numeric(15,3),
    tara_vara                      numeric(15,3),
    embalagem_individual           numeric(15,3),
    embalagem_coletiva             numeric(15,3),
    peso_bruto                     numeric(15,3),
    apuracao_quantidade_expedida   numeric(1) DEFAULT 0,
    romaneio_composicao            numeric(1) DEFAULT 0,
    utiliza_recipiente_industrial  numeric(1) DEFAULT 0,
    utiliza_gancheira              numeric(1) DEFAULT 0,
    imprimir_etiqueta_producao     numeric(1) DEFAULT 0,
    dias_validade                  numeric,
    tipo_classificacao             varchar(10),
    CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto),
    CONSTRAINT fk_produto_codigo_almoxarifado FOREIGN KEY (codigo_almoxarifado)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    CONSTRAINT fk_produto_codigo_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material),
    CONSTRAINT fk_produto_id_linha FOREIGN KEY (id_linha)
        REFERENCES korva_ven.linha (id_linha),
    CONSTRAINT fk_produto_id_embalagem FOREIGN KEY (id_embalagem)
        REFERENCES korva_ven.embalagem (id_embalagem)
);
CREATE UNIQUE INDEX IF NOT EXISTS ix_produto_codigo_produto ON korva_ven.produto (codigo_produto);
CREATE INDEX IF NOT EXISTS ix_produto_codigo_material ON korva_ven.produto (codigo_material);
CREATE INDEX IF NOT EXISTS ix_produto_id_grupo ON korva_ven.produto (id_grupo);
COMMENT ON TABLE korva_ven.produto IS 'Product: code, description, material, tares, packaging and movement rules.';
COMMENT ON COLUMN korva_ven.produto.codigo_produto IS
    'Product code: digits, without leading zeros (compared both as text and as a number).';
COMMENT ON COLUMN korva_ven.produto.codigo_unidade_medida IS 'Unit of measure (''KG'' = weighed in kg).';
COMMENT ON COLUMN korva_ven.produto.forma_movimentacao IS
    'Movement form: ''L'' = by lot, ''S'' = skips destination and family checks.';
COMMENT ON COLUMN korva_ven.produto.movimentacao_producao IS
    '''M'' together with forma_movimentacao ''S'' = not configured for labels.';
COMMENT ON COLUMN korva_ven.produto.tara_carretilha IS 'Reel tare, kg.';
COMMENT ON COLUMN korva_ven.produto.tara_gancheira IS 'Hook-rack tare, kg.';
COMMENT ON COLUMN korva_ven.produto.tara_balancim IS 'Balancer tare, kg.';
COMMENT ON COLUMN korva_ven.produto.tara_vara IS 'Rod tare, kg.';
COMMENT ON COLUMN korva_ven.produto.embalagem_individual IS 'Individual packaging tare per piece, kg.';
COMMENT ON COLUMN korva_ven.produto.embalagem_coletiva IS 'Collective packaging tare per box, kg.';
COMMENT ON COLUMN korva_ven.produto.peso_bruto IS 'Average weight of a piece, kg (base of the weight limits).';
COMMENT ON COLUMN korva_ven.produto.apuracao_quantidade_expedida IS '1 = the shipped quantity (pieces) is counted.';
COMMENT ON COLUMN korva_ven.produto.romaneio_composicao IS '0 = single composition product candidate.';
COMMENT ON COLUMN korva_ven.produto.utiliza_recipiente_industrial IS '1 = weighed in industrial containers.';
COMMENT ON COLUMN korva_ven.produto.imprimir_etiqueta_producao IS '1 = print the production (front) label.';
COMMENT ON COLUMN korva_ven.produto.dias_validade IS 'Shelf life in days.';
COMMENT ON COLUMN korva_ven.produto.tipo_classificacao IS 'Classification kind (e.g. CSO).';

CREATE TABLE IF NOT EXISTS korva_ven.produto_pcp (
    sequencial_produto  numeric NOT NULL,
    id_idioma           numeric NOT NULL,
    descricao           varchar(250),
    CONSTRAINT pk_produto_pcp PRIMARY KEY (sequencial_produto, id_idioma),
    CONSTRAINT fk_produto_pcp_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
COMMENT ON TABLE korva_ven.produto_pcp IS 'Product description per label language.';

CREATE TABLE IF NOT EXISTS korva_ven.composicao (
    sequencial_produto        numeric NOT NULL,
    sequencial_produto_filho  numeric NOT NULL,
    CONSTRAINT pk_composicao PRIMARY KEY (sequencial_produto, sequencial_produto_filho),
    CONSTRAINT fk_composicao_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_composicao_sequencial_produto_filho FOREIGN KEY (sequencial_produto_filho)
        REFERENCES korva_ven.produto (sequencial_produto)
);
CREATE INDEX IF NOT EXISTS ix_composicao_sequencial_produto_filho
    ON korva_ven.composicao (sequencial_produto_filho);
COMMENT ON TABLE korva_ven.composicao IS 'Composition: the child products a composite product is made of.';

CREATE TABLE IF NOT EXISTS korva_ven.parametros (
    codigo_empresa          numeric NOT NULL,
    almoxarifado_devolucao  numeric,
    CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa),
    CONSTRAINT fk_parametros_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_parametros_almoxarifado_devolucao FOREIGN KEY (almoxarifado_devolucao)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado)
);
COMMENT ON TABLE korva_ven.parametros IS 'Sales parameters, one row per company.';
COMMENT ON COLUMN korva_ven.parametros.almoxarifado_devolucao IS 'Sales return warehouse.';

-- id_destino_abate references korva_pec.destino_abate; that key is added with
-- korva_pec's tables.
CREATE TABLE IF NOT EXISTS korva_ven.ordem_venda (
    id_ordem_venda    numeric NOT NULL,
    id_destino_abate  numeric,
    CONSTRAINT pk_ordem_venda PRIMARY KEY (id_ordem_venda)
);
COMMENT ON TABLE korva_ven.ordem_venda IS 'Sales order and its market destination.';

------------------------------------------------------------------------------
-- korva_ven: receptions
------------------------------------------------------------------------------

-- id_destino_abate references korva_pec.destino_abate; that key is added with
-- korva_pec's tables.
CREATE TABLE IF NOT EXISTS korva_ven.recepcao_produto (
    id_recepcao_produto   numeric NOT NULL,
    codigo_empresa        numeric,
    id_ordem_recebimento  numeric,
    data_recepcao         timestamp(0),
    tipo_recepcao         varchar(1),
    id_destino_abate      numeric,
    CONSTRAINT pk_recepcao_produto PRIMARY KEY (id_recepcao_produto),
    CONSTRAINT fk_recepcao_produto_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
CREATE INDEX IF NOT EXISTS ix_recepcao_produto_id_ordem_recebimento
    ON korva_ven.recepcao_produto (id_ordem_recebimento);
COMMENT ON TABLE korva_ven.recepcao_produto IS 'Physical reception of products and materials.';
COMMENT ON COLUMN korva_ven.recepcao_produto.id_ordem_recebimento IS 'Receiving order the reception belongs to.';
COMMENT ON COLUMN korva_ven.recepcao_produto.tipo_recepcao IS
    '''X'' = export reception; ''R'', ''E'', ''C'' = receptions whose boxes count as carcasses.';
COMMENT ON COLUMN korva_ven.recepcao_produto.id_destino_abate IS 'Slaughter destination (procedence) of what was received.';

CREATE TABLE IF NOT EXISTS korva_ven.item_recepcao_material (
    id_item_recepcao_material  numeric NOT NULL,
    id_recepcao_produto        numeric,
    codigo_material            numeric,
    CONSTRAINT pk_item_recepcao_material PRIMARY KEY (id_item_recepcao_material),
    CONSTRAINT fk_item_recepcao_material_id_recepcao_produto FOREIGN KEY (id_recepcao_produto)
        REFERENCES korva_ven.recepcao_produto (id_recepcao_produto),
    CONSTRAINT fk_item_recepcao_material_codigo_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material)
);
CREATE INDEX IF NOT EXISTS ix_item_recepcao_material_id_recepcao_produto
    ON korva_ven.item_recepcao_material (id_recepcao_produto);
COMMENT ON TABLE korva_ven.item_recepcao_material IS 'Material received by a reception.';

CREATE TABLE IF NOT EXISTS korva_ven.item_recepcao_produto (
    id_item_recepcao_produto   numeric NOT NULL,
    id_recepcao_produto        numeric,
    sequencial_produto         numeric,
    sequencial_produto_origem  numeric,
    numero_caixa               varchar(60),
    peso                       numeric(15,3),
    peso_bruto                 numeric(15,3),
    quantidade                 numeric,
    usuario                    varchar(60),
    CONSTRAINT pk_item_recepcao_produto PRIMARY KEY (id_item_recepcao_produto),
    CONSTRAINT fk_item_recepcao_produto_id_recepcao_produto FOREIGN KEY (id_recepcao_produto)
        REFERENCES korva_ven.recepcao_produto (id_recepcao_produto),
    CONSTRAINT fk_item_recepcao_produto_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_item_recepcao_produto_sequencial_produto_origem FOREIGN KEY (sequencial_produto_origem)
        REFERENCES korva_ven.produto (sequencial_produto)
);
CREATE INDEX IF NOT EXISTS ix_item_recepcao_produto_id_recepcao_produto
    ON korva_ven.item_recepcao_produto (id_recepcao_produto);
CREATE INDEX IF NOT EXISTS ix_item_recepcao_produto_numero_caixa
    ON korva_ven.item_recepcao_produto (numero_caixa);
COMMENT ON TABLE korva_ven.item_recepcao_produto IS 'Product box received by a reception (key from sq_item_recepcao_produto).';
COMMENT ON COLUMN korva_ven.item_recepcao_produto.sequencial_produto_origem IS
    'Origin product when the box is of a composite product (null = not composite).';
COMMENT ON COLUMN korva_ven.item_recepcao_produto.peso IS 'Net weight, kg.';
COMMENT ON COLUMN korva_ven.item_recepcao_produto.peso_bruto IS 'Gross weight, kg.';
COMMENT ON COLUMN korva_ven.item_recepcao_produto.quantidade IS 'Pieces.';

-- Binding of a box or a reception item to a sales order item. The link from
-- korva_pcp.lote_entrada.id_item_pedido_lote is added with korva_pcp's tables.
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_lote (
    id_item_pedido_lote       numeric NOT NULL,
    id_item_pedido            numeric,
    id_item_recepcao_produto  numeric,
    peso                      numeric(15,3),
    quantidade                numeric,
    CONSTRAINT pk_item_pedido_lote PRIMARY KEY (id_item_pedido_lote),
    CONSTRAINT fk_item_pedido_lote_id_item_recepcao_produto FOREIGN KEY (id_item_recepcao_produto)
        REFERENCES korva_ven.item_recepcao_produto (id_item_recepcao_produto)
);
CREATE INDEX IF NOT EXISTS ix_item_pedido_lote_id_item_recepcao_produto
    ON korva_ven.item_pedido_lote (id_item_recepcao_produto);
CREATE INDEX IF NOT EXISTS ix_item_pedido_lote_id_item_pedido
    ON korva_ven.item_pedido_lote (id_item_pedido);
COMMENT ON TABLE korva_ven.item_pedido_lote IS 'Box or reception item bound to a sales order item.';
COMMENT ON COLUMN korva_ven.item_pedido_lote.id_item_pedido IS
    'Sales order item (updated by pkg_item_pedido_lote.atualiza_item_pedido).';

------------------------------------------------------------------------------
-- korva_ven: product stock ledger
------------------------------------------------------------------------------

-- id_pesagem_desossa references korva_pec.pesagem_desossa; that key is added
-- with korva_pec's tables.
CREATE TABLE IF NOT EXISTS korva_ven.conta_corrente_produto (
    id_conta_corrente_produto  numeric NOT NULL,
    codigo_empresa             numeric,
    data_movimento             timestamp(0),
    operacao                   varchar(1),
    especie_movimento          varchar(20),
    tipo_movimento             numeric,
    sequencial_produto         numeric,
    id_documento               numeric,
    historico                  varchar(250),
    quantidade                 numeric(15,3),
    quantidade_secundaria      numeric,
    id_parametro_lote          numeric,
    id_linha_producao          numeric,
    codigo_almoxarifado        numeric,
    id_pesagem_desossa         numeric,
    usuario                    varchar(60),
    CONSTRAINT pk_conta_corrente_produto PRIMARY KEY (id_conta_corrente_produto),
    CONSTRAINT fk_conta_corrente_produto_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_conta_corrente_produto_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_conta_corrente_produto_codigo_almoxarifado FOREIGN KEY (codigo_almoxarifado)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado)
);
CREATE INDEX IF NOT EXISTS ix_conta_corrente_produto_id_pesagem_desossa
    ON korva_ven.conta_corrente_produto (id_pesagem_desossa);
CREATE INDEX IF NOT EXISTS ix_conta_corrente_produto_id_documento
    ON korva_ven.conta_corrente_produto (id_documento);
CREATE INDEX IF NOT EXISTS ix_conta_corrente_produto_sequencial_produto_data_movimento
    ON korva_ven.conta_corrente_produto (sequencial_produto, data_movimento);
COMMENT ON TABLE korva_ven.conta_corrente_produto IS
    'Product stock ledger: one entry (''E'') or exit (''S'') per box movement (key from sq_conta_corrente_produto).';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.operacao IS '''E'' = entry, ''S'' = exit.';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.id_documento IS
    'Box moved: korva_pcp.lote_entrada.id_lote_entrada for produced boxes, korva_ven.item_recepcao_produto.id_item_recepcao_produto for received boxes.';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.historico IS 'Box number of the moved box.';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.quantidade IS 'Quantity moved: net weight in kg.';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.quantidade_secundaria IS 'Second quantity: pieces (boxes) moved.';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.id_pesagem_desossa IS 'Deboning weighing that caused the movement.';
COMMENT ON COLUMN korva_ven.conta_corrente_produto.usuario IS 'Database user that wrote the entry.';

------------------------------------------------------------------------------
-- Sequences
------------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_conta_corrente_produto;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_recepcao_produto;
