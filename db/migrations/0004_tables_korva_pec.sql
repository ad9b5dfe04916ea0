-- Tables of the slaughter and deboning schema korva_pec: slaughter lots and
-- records (carcasses), market destinations and their rules, chamber pH
-- history, and the deboning weighings with their logs, automatic exits and
-- raw-material returns.
--
-- Tables and columns are unquoted and lower case, so the upper-case names in
-- the statements of the module resolve. Ids and codes are numeric, weights in
-- kg numeric(15,3), 0/1 flags numeric(1), dates timestamp(0). Every object
-- is created only when missing, so running the file again changes nothing.
--
-- The foreign keys to the tables of the other schemas (korva_fis, korva_mat,
-- korva_ven, korva_pcp) and the foreign keys of those schemas' tables that
-- point here are added together in the last block of this file.

-- ---------------------------------------------------------------------------
-- Sequences
-- ---------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_pesagem_desossa;
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_pesagem_desossa_log;
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_pesagem_desossa_saida_auto;
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_entrada_desossa_retorno;

-- ---------------------------------------------------------------------------
-- Carcass classifications
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pec.especie_gado (
    id_especie_gado numeric NOT NULL,
    descricao       varchar(200),
    CONSTRAINT pk_especie_gado PRIMARY KEY (id_especie_gado)
);
COMMENT ON TABLE korva_pec.especie_gado IS 'Espécies de gado (lista "Espécie" da estação de pesagem).';

CREATE TABLE IF NOT EXISTS korva_pec.tipificacao_gado (
    id_tipificacao_gado numeric NOT NULL,
    descricao           varchar(200),
    desconto            numeric,
    sigla               varchar(20),
    CONSTRAINT pk_tipificacao_gado PRIMARY KEY (id_tipificacao_gado)
);
COMMENT ON TABLE korva_pec.tipificacao_gado IS 'Tipificações de carcaça (lista "Tipificação" da estação de pesagem).';

CREATE TABLE IF NOT EXISTS korva_pec.qualidade_carcaca (
    id_qualidade_carcaca numeric NOT NULL,
    descricao            varchar(200),
    CONSTRAINT pk_qualidade_carcaca PRIMARY KEY (id_qualidade_carcaca)
);
COMMENT ON TABLE korva_pec.qualidade_carcaca IS 'Qualidades de carcaça (lista "Qualidade" e quebra do relatório de pesagem).';

CREATE TABLE IF NOT EXISTS korva_pec.idade (
    id_idade     numeric NOT NULL,
    descricao    varchar(200),
    meses_inicio numeric,
    meses_fim    numeric,
    CONSTRAINT pk_idade PRIMARY KEY (id_idade)
);
COMMENT ON TABLE korva_pec.idade IS 'Faixas de idade (cronologia) do animal, em meses.';
COMMENT ON COLUMN korva_pec.idade.meses_inicio IS 'Idade mínima da faixa, em meses.';
COMMENT ON COLUMN korva_pec.idade.meses_fim IS 'Idade máxima da faixa, em meses.';

-- ---------------------------------------------------------------------------
-- Market destinations and their requirements
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pec.destino_abate (
    id_destino_abate       numeric NOT NULL,
    descricao              varchar(200),
    sigla                  varchar(20),
    tipo_destino           varchar(1),
    mercado_interno        numeric(1) DEFAULT 0,
    layout_etiqueta        numeric,
    imprime_etiqueta       numeric(1) DEFAULT 0,
    modelo_rastreabilidade varchar(1),
    data_abate             numeric(1) DEFAULT 0,
    ph                     numeric(1) DEFAULT 0,
    minimo_ph              numeric(5,2),
    maximo_ph              numeric(5,2),
    minimo_ph_maturado     numeric(5,2),
    maximo_ph_maturado     numeric(5,2),
    tempo_maturacao        numeric(1) DEFAULT 0,
    qtde_tempo_maturacao   numeric,
    classificado_abate     numeric(1) DEFAULT 0,
    exigencia_cronologia   numeric(1) DEFAULT 0,
    mes_minimo_cronologia  numeric,
    mes_maximo_cronologia  numeric,
    CONSTRAINT pk_destino_abate PRIMARY KEY (id_destino_abate)
);
COMMENT ON TABLE korva_pec.destino_abate IS 'Mercados de destino do abate (também usados como procedência da carcaça) e as exigências de cada um sobre as carcaças que o abastecem.';
COMMENT ON COLUMN korva_pec.destino_abate.tipo_destino IS '''D'' = destino.';
COMMENT ON COLUMN korva_pec.destino_abate.mercado_interno IS '1 = destino do mercado interno.';
COMMENT ON COLUMN korva_pec.destino_abate.layout_etiqueta IS 'Layout (korva_ven.layout_exp) da etiqueta de produção do destino.';
COMMENT ON COLUMN korva_pec.destino_abate.imprime_etiqueta IS '1 = imprime etiqueta de produção na confirmação da pesagem.';
COMMENT ON COLUMN korva_pec.destino_abate.modelo_rastreabilidade IS 'Modelo de rastreabilidade: ''S'', ''B'' ou ''N''.';
COMMENT ON COLUMN korva_pec.destino_abate.data_abate IS '1 = a data de abate da carcaça deve ser igual à da ordem de produção.';
COMMENT ON COLUMN korva_pec.destino_abate.ph IS '1 = o pH da carcaça deve ser verificado.';
COMMENT ON COLUMN korva_pec.destino_abate.minimo_ph IS 'Faixa de pH aceita para câmara não maturada (mínimo).';
COMMENT ON COLUMN korva_pec.destino_abate.minimo_ph_maturado IS 'Faixa de pH aceita para câmara maturada (mínimo).';
COMMENT ON COLUMN korva_pec.destino_abate.tempo_maturacao IS '1 = o tempo de maturação na câmara deve ser verificado.';
COMMENT ON COLUMN korva_pec.destino_abate.qtde_tempo_maturacao IS 'Tempo mínimo de maturação exigido, em horas.';
COMMENT ON COLUMN korva_pec.destino_abate.classificado_abate IS '1 = os motivos de desclassificação devem ser verificados.';
COMMENT ON COLUMN korva_pec.destino_abate.exigencia_cronologia IS '1 = a idade (cronologia) da carcaça deve estar na faixa do destino.';
COMMENT ON COLUMN korva_pec.destino_abate.mes_minimo_cronologia IS 'Idade mínima aceita, em meses.';
COMMENT ON COLUMN korva_pec.destino_abate.mes_maximo_cronologia IS 'Idade máxima aceita, em meses.';

CREATE TABLE IF NOT EXISTS korva_pec.destino_abate_motivo (
    id_destino_abate        numeric NOT NULL,
    motivo_desclassificacao varchar(250) NOT NULL,
    desclassifica           numeric(1) DEFAULT 0,
    CONSTRAINT pk_destino_abate_motivo PRIMARY KEY (id_destino_abate, motivo_desclassificacao),
    CONSTRAINT fk_destino_abate_motivo_id_destino_abate FOREIGN KEY (id_destino_abate)
        REFERENCES korva_pec.destino_abate (id_destino_abate)
);
COMMENT ON TABLE korva_pec.destino_abate_motivo IS 'Motivos (anomalias) que desclassificam uma carcaça para o destino.';
COMMENT ON COLUMN korva_pec.destino_abate_motivo.desclassifica IS '1 = o motivo desclassifica a carcaça para o destino.';

CREATE TABLE IF NOT EXISTS korva_pec.destino_abate_procedencia (
    id_destino_abate          numeric NOT NULL,
    id_destino_procedencia    numeric NOT NULL,
    permitir                  numeric(1) DEFAULT 0,
    exige_classificacao_chile numeric(1) DEFAULT 0,
    classificacoes_permitidas varchar(250),
    CONSTRAINT pk_destino_abate_procedencia PRIMARY KEY (id_destino_abate, id_destino_procedencia),
    CONSTRAINT fk_destino_abate_procedencia_id_destino_abate FOREIGN KEY (id_destino_abate)
        REFERENCES korva_pec.destino_abate (id_destino_abate),
    CONSTRAINT fk_destino_abate_procedencia_id_destino_procedencia FOREIGN KEY (id_destino_procedencia)
        REFERENCES korva_pec.destino_abate (id_destino_abate)
);
COMMENT ON TABLE korva_pec.destino_abate_procedencia IS 'Procedências (mercado de origem da carcaça) parametrizadas para cada destino.';
COMMENT ON COLUMN korva_pec.destino_abate_procedencia.permitir IS '1 = o destino aceita carcaças desta procedência; 0 = recusa.';
COMMENT ON COLUMN korva_pec.destino_abate_procedencia.exige_classificacao_chile IS '1 = a classificação Chile da carcaça deve estar entre as permitidas.';
COMMENT ON COLUMN korva_pec.destino_abate_procedencia.classificacoes_permitidas IS 'Classificações Chile permitidas, separadas por '';''.';

-- ---------------------------------------------------------------------------
-- Slaughter: company parameters, days, lots, carcass weighings, records
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pec.parametros (
    codigo_empresa numeric NOT NULL,
    habilitado_ue  numeric(1) DEFAULT 0,
    CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa)
);
COMMENT ON TABLE korva_pec.parametros IS 'Parâmetros de abate por empresa.';
COMMENT ON COLUMN korva_pec.parametros.habilitado_ue IS '1 = planta habilitada UE: procedências, faixa de pH e desclassificação são verificadas.';

CREATE TABLE IF NOT EXISTS korva_pec.dia (
    id_dia         numeric NOT NULL,
    codigo_empresa numeric,
    data_abate     timestamp(0),
    numero_dia     numeric,
    CONSTRAINT pk_dia PRIMARY KEY (id_dia),
    CONSTRAINT uk_dia_empresa_data_abate UNIQUE (codigo_empresa, data_abate)
);
COMMENT ON TABLE korva_pec.dia IS 'Dias de abate e o número do dia impresso nas etiquetas.';

CREATE TABLE IF NOT EXISTS korva_pec.lote_abate (
    id_lote_abate    numeric NOT NULL,
    codigo_empresa   numeric,
    data_abate       timestamp(0),
    numero_lote      varchar(60),
    sequencia        numeric,
    id_destino_abate numeric,
    CONSTRAINT pk_lote_abate PRIMARY KEY (id_lote_abate),
    CONSTRAINT fk_lote_abate_id_destino_abate FOREIGN KEY (id_destino_abate)
        REFERENCES korva_pec.destino_abate (id_destino_abate)
);
COMMENT ON TABLE korva_pec.lote_abate IS 'Lotes de abate (número do lote e sequência); id_destino_abate é a procedência padrão das carcaças do lote.';
CREATE INDEX IF NOT EXISTS ix_lote_abate_numero_lote_sequencia ON korva_pec.lote_abate (numero_lote, sequencia);
CREATE INDEX IF NOT EXISTS ix_lote_abate_empresa_data_abate ON korva_pec.lote_abate (codigo_empresa, data_abate);
CREATE INDEX IF NOT EXISTS ix_lote_abate_id_destino_abate ON korva_pec.lote_abate (id_destino_abate);

CREATE TABLE IF NOT EXISTS korva_pec.carcaca_pesagem (
    id_carcaca_pesagem numeric NOT NULL,
    codigo_empresa     numeric,
    data_abate         timestamp(0),
    id_linha_producao  numeric,
    id_lote_abate      numeric,
    sequencia_abate    numeric,
    id_destino_abate   numeric,
    peso               numeric(15,3),
    data_pesagem       timestamp(0),
    usuario            varchar(60),
    nome_terminal      varchar(60),
    CONSTRAINT pk_carcaca_pesagem PRIMARY KEY (id_carcaca_pesagem),
    CONSTRAINT fk_carcaca_pesagem_id_lote_abate FOREIGN KEY (id_lote_abate)
        REFERENCES korva_pec.lote_abate (id_lote_abate),
    CONSTRAINT fk_carcaca_pesagem_id_destino_abate FOREIGN KEY (id_destino_abate)
        REFERENCES korva_pec.destino_abate (id_destino_abate)
);
COMMENT ON TABLE korva_pec.carcaca_pesagem IS 'Pesagens de carcaça na linha de abate (linhas de processo ''M''); o registro de abate aponta para a sua pesagem.';
COMMENT ON COLUMN korva_pec.carcaca_pesagem.id_destino_abate IS 'Mercado de destino da carcaça.';
CREATE INDEX IF NOT EXISTS ix_carcaca_pesagem_empresa_data_abate ON korva_pec.carcaca_pesagem (codigo_empresa, data_abate);
CREATE INDEX IF NOT EXISTS ix_carcaca_pesagem_id_linha_producao ON korva_pec.carcaca_pesagem (id_linha_producao);
CREATE INDEX IF NOT EXISTS ix_carcaca_pesagem_id_lote_abate ON korva_pec.carcaca_pesagem (id_lote_abate);

CREATE TABLE IF NOT EXISTS korva_pec.registro_abate (
    id_registro_abate        numeric NOT NULL,
    codigo_empresa           numeric,
    data_abate               timestamp(0),
    id_lote_abate            numeric,
    sequencia_abate          numeric,
    id_dia                   numeric,
    cracha                   varchar(60),
    numero_brinco            varchar(60),
    id_carcaca_pesagem       numeric,
    id_endereco_almoxarifado numeric,
    id_especie               numeric,
    id_tipificacao           numeric,
    id_qualidade             numeric,
    id_idade                 numeric,
    procedencia_final        numeric,
    procedencia_final_b      numeric,
    classificacao_chile_a    varchar(20),
    classificacao_chile_b    varchar(20),
    resultado_classificacao  varchar(2),
    imprimiu                 numeric(1) DEFAULT 0,
    segunda_via              numeric(1) DEFAULT 0,
    usuario_segunda_via      varchar(60),
    a1                       numeric(1) DEFAULT 0,
    a2                       numeric(1) DEFAULT 0,
    a3                       numeric(1) DEFAULT 0,
    b1                       numeric(1) DEFAULT 0,
    b2                       numeric(1) DEFAULT 0,
    b3                       numeric(1) DEFAULT 0,
    CONSTRAINT pk_registro_abate PRIMARY KEY (id_registro_abate),
    CONSTRAINT fk_registro_abate_id_lote_abate FOREIGN KEY (id_lote_abate)
        REFERENCES korva_pec.lote_abate (id_lote_abate),
    CONSTRAINT fk_registro_abate_id_dia FOREIGN KEY (id_dia)
        REFERENCES korva_pec.dia (id_dia),
    CONSTRAINT fk_registro_abate_id_especie FOREIGN KEY (id_especie)
        REFERENCES korva_pec.especie_gado (id_especie_gado),
    CONSTRAINT fk_registro_abate_id_tipificacao FOREIGN KEY (id_tipificacao)
        REFERENCES korva_pec.tipificacao_gado (id_tipificacao_gado),
    CONSTRAINT fk_registro_abate_id_qualidade FOREIGN KEY (id_qualidade)
        REFERENCES korva_pec.qualidade_carcaca (id_qualidade_carcaca),
    CONSTRAINT fk_registro_abate_id_idade FOREIGN KEY (id_idade)
        REFERENCES korva_pec.idade (id_idade),
    CONSTRAINT fk_registro_abate_procedencia_final FOREIGN KEY (procedencia_final)
        REFERENCES korva_pec.destino_abate (id_destino_abate),
    CONSTRAINT fk_registro_abate_procedencia_final_b FOREIGN KEY (procedencia_final_b)
        REFERENCES korva_pec.destino_abate (id_destino_abate)
);
COMMENT ON TABLE korva_pec.registro_abate IS 'Registros de abate: uma carcaça, identificada nas etiquetas de rastreabilidade "R" pelas posições 2 a 14.';
COMMENT ON COLUMN korva_pec.registro_abate.sequencia_abate IS 'Sequência da carcaça no abate (impressa como lote da etiqueta, formato 0000).';
COMMENT ON COLUMN korva_pec.registro_abate.id_dia IS 'Dia de abate (korva_pec.dia); sem dia, a etiqueta usa numero_brinco.';
COMMENT ON COLUMN korva_pec.registro_abate.cracha IS 'Crachá da carcaça; os quatro primeiros caracteres identificam a carcaça no dia.';
COMMENT ON COLUMN korva_pec.registro_abate.id_carcaca_pesagem IS 'Pesagem da carcaça (korva_pec.carcaca_pesagem); 0 = sem pesagem, por isso sem chave estrangeira.';
COMMENT ON COLUMN korva_pec.registro_abate.procedencia_final IS 'Procedência (korva_pec.destino_abate) da banda A.';
COMMENT ON COLUMN korva_pec.registro_abate.procedencia_final_b IS 'Procedência (korva_pec.destino_abate) da banda B.';
COMMENT ON COLUMN korva_pec.registro_abate.resultado_classificacao IS 'Classificação por pH: ''EX'' exportável, ''NR'', ''NE'' não exportável.';
COMMENT ON COLUMN korva_pec.registro_abate.imprimiu IS '1 = etiqueta da carcaça impressa.';
COMMENT ON COLUMN korva_pec.registro_abate.segunda_via IS '1 = segunda via impressa.';
COMMENT ON COLUMN korva_pec.registro_abate.a1 IS 'Peças lidas na desossa (1 = lida): a1..a3 banda A, b1..b3 banda B, peça 1 a 3.';
CREATE INDEX IF NOT EXISTS ix_registro_abate_id_lote_abate_sequencia ON korva_pec.registro_abate (id_lote_abate, sequencia_abate);
-- Label flags by badge (company, slaughter day, first four badge characters).
CREATE INDEX IF NOT EXISTS ix_registro_abate_empresa_data_abate ON korva_pec.registro_abate (codigo_empresa, data_abate);
CREATE INDEX IF NOT EXISTS ix_registro_abate_id_carcaca_pesagem ON korva_pec.registro_abate (id_carcaca_pesagem);
CREATE INDEX IF NOT EXISTS ix_registro_abate_id_dia ON korva_pec.registro_abate (id_dia);

-- ---------------------------------------------------------------------------
-- Chamber history (pH readings) and anomalies of the slaughter records
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pec.historico_abertura_camara (
    id_historico_abertura_camara numeric NOT NULL,
    codigo_empresa               numeric,
    id_camara                    numeric,
    data_abate                   timestamp(0),
    data_fechamento_camara       timestamp(0),
    data_abertura_camara         timestamp(0),
    CONSTRAINT pk_historico_abertura_camara PRIMARY KEY (id_historico_abertura_camara)
);
COMMENT ON TABLE korva_pec.historico_abertura_camara IS 'Ciclos de fechamento e abertura das câmaras de resfriamento (o intervalo é o tempo de maturação).';
CREATE INDEX IF NOT EXISTS ix_historico_abertura_camara_id_camara ON korva_pec.historico_abertura_camara (id_camara);

CREATE TABLE IF NOT EXISTS korva_pec.historico_abertura_camara_item (
    id_historico_abertura_camara_item numeric NOT NULL,
    id_historico_abertura_camara      numeric,
    id_registro_abate                 numeric,
    valor_ph                          numeric(5,2),
    resultado_classificacao           varchar(2),
    maturacao                         numeric(1) DEFAULT 0,
    CONSTRAINT pk_historico_abertura_camara_item PRIMARY KEY (id_historico_abertura_camara_item),
    CONSTRAINT fk_historico_abertura_camara_item_id_historico_abertura_camara
        FOREIGN KEY (id_historico_abertura_camara)
        REFERENCES korva_pec.historico_abertura_camara (id_historico_abertura_camara),
    CONSTRAINT fk_historico_abertura_camara_item_id_registro_abate FOREIGN KEY (id_registro_abate)
        REFERENCES korva_pec.registro_abate (id_registro_abate)
);
COMMENT ON TABLE korva_pec.historico_abertura_camara_item IS 'Leituras de pH das carcaças de um ciclo de câmara (digitação de pH).';
COMMENT ON COLUMN korva_pec.historico_abertura_camara_item.resultado_classificacao IS 'Classificação por pH: ''EX'' exportável, ''NR'', ''NE'' não exportável.';
COMMENT ON COLUMN korva_pec.historico_abertura_camara_item.maturacao IS '1 = câmara marcada como maturada.';
CREATE INDEX IF NOT EXISTS ix_historico_abertura_camara_item_id_registro_abate
    ON korva_pec.historico_abertura_camara_item (id_registro_abate);
CREATE INDEX IF NOT EXISTS ix_historico_abertura_camara_item_id_historico
    ON korva_pec.historico_abertura_camara_item (id_historico_abertura_camara);

CREATE TABLE IF NOT EXISTS korva_pec.historico_anomalia (
    id_historico_anomalia   numeric NOT NULL,
    id_registro_abate       numeric,
    banda                   varchar(2),
    motivo_desclassificacao varchar(250),
    data                    timestamp(0),
    usuario                 varchar(60),
    CONSTRAINT pk_historico_anomalia PRIMARY KEY (id_historico_anomalia),
    CONSTRAINT fk_historico_anomalia_id_registro_abate FOREIGN KEY (id_registro_abate)
        REFERENCES korva_pec.registro_abate (id_registro_abate)
);
COMMENT ON TABLE korva_pec.historico_anomalia IS 'Anomalias (motivos de desclassificação) registradas para a carcaça.';
COMMENT ON COLUMN korva_pec.historico_anomalia.banda IS '''A'', ''B'' ou ''AB'' (as duas bandas).';
CREATE INDEX IF NOT EXISTS ix_historico_anomalia_id_registro_abate ON korva_pec.historico_anomalia (id_registro_abate, banda);

-- ---------------------------------------------------------------------------
-- Deboning weighings
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pec.pesagem_desossa (
    id_pesagem_desossa            numeric NOT NULL DEFAULT nextval('korva_pec.sq_pesagem_desossa'),
    id_ordem_producao             numeric,
    numero                        numeric,
    peso                          numeric(15,3),
    id_local_producao             numeric,
    id_qualidade_carcaca          numeric,
    id_tipificacao_gado           numeric,
    id_especie_gado               numeric,
    usuario                       varchar(60),
    sequencial_produto            numeric,
    id_parametro_lote             numeric,
    data_movimento                timestamp(0),
    forma_entrada                 varchar(1) DEFAULT 'B',
    id_lote_entrada               numeric,
    id_endereco_almoxarifado      numeric,
    id_registro_abate             numeric,
    etiqueta_rastreabilidade      varchar(60),
    banda                         numeric(1),
    tara_gancheira                numeric(15,3) DEFAULT 0,
    tara_carretilha               numeric(15,3) DEFAULT 0,
    tara_gancheira_produto        numeric(15,3) DEFAULT 0,
    tara_carretilha_produto       numeric(15,3) DEFAULT 0,
    nome_terminal                 varchar(60),
    id_recipiente_industrial      numeric,
    peso_recipiente               numeric(15,3),
    qtde_vara                     numeric,
    tara_total_vara               numeric(15,3),
    tara_balancim                 numeric(15,3),
    sq_conta_corrente_entrada     numeric,
    sq_conta_corrente_saida       numeric,
    pesagem_gerada_processo_autom numeric(1) DEFAULT 0,
    CONSTRAINT pk_pesagem_desossa PRIMARY KEY (id_pesagem_desossa),
    CONSTRAINT fk_pesagem_desossa_id_qualidade_carcaca FOREIGN KEY (id_qualidade_carcaca)
        REFERENCES korva_pec.qualidade_carcaca (id_qualidade_carcaca),
    CONSTRAINT fk_pesagem_desossa_id_tipificacao_gado FOREIGN KEY (id_tipificacao_gado)
        REFERENCES korva_pec.tipificacao_gado (id_tipificacao_gado),
    CONSTRAINT fk_pesagem_desossa_id_especie_gado FOREIGN KEY (id_especie_gado)
        REFERENCES korva_pec.especie_gado (id_especie_gado),
    CONSTRAINT fk_pesagem_desossa_id_registro_abate FOREIGN KEY (id_registro_abate)
        REFERENCES korva_pec.registro_abate (id_registro_abate)
);
COMMENT ON TABLE korva_pec.pesagem_desossa IS 'Pesagens da desossa: uma linha por peça pesada (ou caixa consumida) numa ordem de produção.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.numero IS 'Número da pesagem dentro da ordem de produção (máximo + 1).';
COMMENT ON COLUMN korva_pec.pesagem_desossa.peso IS 'Peso líquido, kg.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.id_local_producao IS 'Local de produção; nulo quando a produção não é por local.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.usuario IS 'Usuário do banco que gravou a pesagem.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.data_movimento IS 'Data e hora do servidor (um dia antes, com controle de rendimento, antes da hora de início do dia).';
COMMENT ON COLUMN korva_pec.pesagem_desossa.forma_entrada IS '''B'' Balança, ''M'' Manual, ''L'' Leitor, ''A'' Leitor e Balança.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.id_lote_entrada IS 'Caixa consumida (lida) ou caixa de quarteio criada pela pesagem.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.etiqueta_rastreabilidade IS 'Código lido (etiqueta de rastreabilidade ou de reprocesso).';
COMMENT ON COLUMN korva_pec.pesagem_desossa.banda IS 'Banda da carcaça: 1 (A) ou 2 (B).';
COMMENT ON COLUMN korva_pec.pesagem_desossa.tara_total_vara IS 'Quantidade de varas × tara da vara, kg.';
COMMENT ON COLUMN korva_pec.pesagem_desossa.sq_conta_corrente_entrada IS 'Movimento de entrada no conta corrente de produto (korva_ven.conta_corrente_produto).';
COMMENT ON COLUMN korva_pec.pesagem_desossa.sq_conta_corrente_saida IS 'Movimento de saída no conta corrente de produto (korva_ven.conta_corrente_produto).';
COMMENT ON COLUMN korva_pec.pesagem_desossa.pesagem_gerada_processo_autom IS '1 = pesagem gerada por processo automático.';
-- History and totals by order (ordered by numero), MAX(numero) per order.
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_id_ordem_producao_numero ON korva_pec.pesagem_desossa (id_ordem_producao, numero);
-- "Already weighed" checks, reversal and the return's label search by box.
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_id_lote_entrada ON korva_pec.pesagem_desossa (id_lote_entrada);
-- Duplicate label check (label + order) and reversal by label.
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_etiqueta_rastreabilidade
    ON korva_pec.pesagem_desossa (etiqueta_rastreabilidade, id_ordem_producao);
-- Active order of a terminal (weighings of today by this terminal).
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_nome_terminal_data_movimento
    ON korva_pec.pesagem_desossa (nome_terminal, data_movimento);
-- Container preselection (latest weighing of today of a product).
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_sequencial_produto_data_movimento
    ON korva_pec.pesagem_desossa (sequencial_produto, data_movimento);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_id_registro_abate ON korva_pec.pesagem_desossa (id_registro_abate);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_sq_conta_corrente_entrada ON korva_pec.pesagem_desossa (sq_conta_corrente_entrada);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_sq_conta_corrente_saida ON korva_pec.pesagem_desossa (sq_conta_corrente_saida);

CREATE TABLE IF NOT EXISTS korva_pec.pesagem_desossa_log (
    id_pesagem_desossa_log numeric NOT NULL DEFAULT nextval('korva_pec.sq_pesagem_desossa_log'),
    id_pesagem_desossa     numeric,
    data                   timestamp(0),
    username               varchar(60),
    descricao              varchar(250),
    liberacao              numeric(1) DEFAULT 0,
    id_ordem_producao      numeric,
    CONSTRAINT pk_pesagem_desossa_log PRIMARY KEY (id_pesagem_desossa_log)
);
COMMENT ON TABLE korva_pec.pesagem_desossa_log IS 'Log da desossa: pesos recusados na liberação de peso e encerramentos manuais de ordens.';
COMMENT ON COLUMN korva_pec.pesagem_desossa_log.id_pesagem_desossa IS 'Pesagem a que o log se refere; 0 = nenhuma (encerramento manual). A pesagem recusada não é gravada, por isso sem chave estrangeira.';
COMMENT ON COLUMN korva_pec.pesagem_desossa_log.liberacao IS '0 = encerramento manual da ordem; 1 = log da janela de liberação de peso.';
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_log_id_ordem_producao ON korva_pec.pesagem_desossa_log (id_ordem_producao);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_log_id_pesagem_desossa ON korva_pec.pesagem_desossa_log (id_pesagem_desossa);

CREATE TABLE IF NOT EXISTS korva_pec.pesagem_desossa_saida_auto (
    id_pesagem_desossa_saida_auto numeric NOT NULL DEFAULT nextval('korva_pec.sq_pesagem_desossa_saida_auto'),
    id_pesagem_desossa            numeric NOT NULL,
    id_lote_entrada               numeric,
    CONSTRAINT pk_pesagem_desossa_saida_auto PRIMARY KEY (id_pesagem_desossa_saida_auto),
    -- The records belong to the weighing: reversing the weighing removes them.
    CONSTRAINT fk_pesagem_desossa_saida_auto_id_pesagem_desossa FOREIGN KEY (id_pesagem_desossa)
        REFERENCES korva_pec.pesagem_desossa (id_pesagem_desossa) ON DELETE CASCADE
);
COMMENT ON TABLE korva_pec.pesagem_desossa_saida_auto IS 'Saídas automáticas de uma pesagem da desossa: caixas (korva_pcp.lote_entrada) ligadas à pesagem.';
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_saida_auto_id_pesagem_desossa
    ON korva_pec.pesagem_desossa_saida_auto (id_pesagem_desossa);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_saida_auto_id_lote_entrada
    ON korva_pec.pesagem_desossa_saida_auto (id_lote_entrada);

CREATE TABLE IF NOT EXISTS korva_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno numeric NOT NULL DEFAULT nextval('korva_pec.sq_entrada_desossa_retorno'),
    id_ordem_producao          numeric,
    id_lote_entrada_lido       numeric,
    peso_retorno               numeric(15,3),
    qtde_pecas_retorno         numeric,
    id_lote_entrada_retorno    numeric,
    id_item_recepcao_produto   numeric,
    CONSTRAINT pk_entrada_desossa_retorno PRIMARY KEY (id_entrada_desossa_retorno)
);
COMMENT ON TABLE korva_pec.entrada_desossa_retorno IS 'Retornos de matéria-prima ao estoque: peso devolvido de uma caixa que entrou na produção e a caixa nova criada para ele.';
COMMENT ON COLUMN korva_pec.entrada_desossa_retorno.id_lote_entrada_lido IS 'Caixa lida (de onde veio a matéria-prima).';
COMMENT ON COLUMN korva_pec.entrada_desossa_retorno.peso_retorno IS 'Peso líquido devolvido, kg.';
COMMENT ON COLUMN korva_pec.entrada_desossa_retorno.id_lote_entrada_retorno IS 'Caixa nova criada para o peso devolvido.';
CREATE INDEX IF NOT EXISTS ix_entrada_desossa_retorno_id_ordem_producao ON korva_pec.entrada_desossa_retorno (id_ordem_producao);
CREATE INDEX IF NOT EXISTS ix_entrada_desossa_retorno_id_lote_entrada_lido ON korva_pec.entrada_desossa_retorno (id_lote_entrada_lido);
CREATE INDEX IF NOT EXISTS ix_entrada_desossa_retorno_id_lote_entrada_retorno ON korva_pec.entrada_desossa_retorno (id_lote_entrada_retorno);

------------------------------------------------------------------------------
-- Cross-schema foreign keys
------------------------------------------------------------------------------

-- Keys between korva_pec and the tables of 0002 (korva_fis, korva_mat,
-- korva_ven) and 0003 (korva_pcp), in both directions. Each is added only when
-- missing, so running the file again changes nothing.
DO $$
DECLARE
    k record;
BEGIN
    FOR k IN
        SELECT * FROM (VALUES
            -- korva_pec -> korva_fis: company
            ('korva_pec.parametros', 'fk_parametros_codigo_empresa',
             'FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)'),
            ('korva_pec.dia', 'fk_dia_codigo_empresa',
             'FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)'),
            ('korva_pec.lote_abate', 'fk_lote_abate_codigo_empresa',
             'FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)'),
            ('korva_pec.carcaca_pesagem', 'fk_carcaca_pesagem_codigo_empresa',
             'FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)'),
            ('korva_pec.registro_abate', 'fk_registro_abate_codigo_empresa',
             'FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)'),
            ('korva_pec.historico_abertura_camara', 'fk_historico_abertura_camara_codigo_empresa',
             'FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)'),
            -- korva_pec -> korva_mat: chamber, warehouse addresses
            ('korva_pec.historico_abertura_camara', 'fk_historico_abertura_camara_id_camara',
             'FOREIGN KEY (id_camara) REFERENCES korva_mat.camara (id_camara)'),
            ('korva_pec.registro_abate', 'fk_registro_abate_id_endereco_almoxarifado',
             'FOREIGN KEY (id_endereco_almoxarifado) REFERENCES korva_mat.endereco_almoxarifado (id_endereco_almoxarifado)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_id_endereco_almoxarifado',
             'FOREIGN KEY (id_endereco_almoxarifado) REFERENCES korva_mat.endereco_almoxarifado (id_endereco_almoxarifado)'),
            -- korva_pec -> korva_ven: label layout, product, reception item, stock ledger.
            -- The reversal clears the ledger links before it deletes the ledger
            -- rows; a ledger row deleted by any other path only clears them.
            ('korva_pec.destino_abate', 'fk_destino_abate_layout_etiqueta',
             'FOREIGN KEY (layout_etiqueta) REFERENCES korva_ven.layout_exp (id_layout_exp)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_sequencial_produto',
             'FOREIGN KEY (sequencial_produto) REFERENCES korva_ven.produto (sequencial_produto)'),
            ('korva_pec.entrada_desossa_retorno', 'fk_entrada_desossa_retorno_id_item_recepcao_produto',
             'FOREIGN KEY (id_item_recepcao_produto) REFERENCES korva_ven.item_recepcao_produto (id_item_recepcao_produto)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_sq_conta_corrente_entrada',
             'FOREIGN KEY (sq_conta_corrente_entrada) REFERENCES korva_ven.conta_corrente_produto (id_conta_corrente_produto) ON DELETE SET NULL'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_sq_conta_corrente_saida',
             'FOREIGN KEY (sq_conta_corrente_saida) REFERENCES korva_ven.conta_corrente_produto (id_conta_corrente_produto) ON DELETE SET NULL'),
            -- korva_pec -> korva_pcp: lines, orders, boxes, locations, lot parameters, containers
            ('korva_pec.carcaca_pesagem', 'fk_carcaca_pesagem_id_linha_producao',
             'FOREIGN KEY (id_linha_producao) REFERENCES korva_pcp.linha_producao (id_linha_producao)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_id_ordem_producao',
             'FOREIGN KEY (id_ordem_producao) REFERENCES korva_pcp.ordem_producao (id_ordem_producao)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_id_lote_entrada',
             'FOREIGN KEY (id_lote_entrada) REFERENCES korva_pcp.lote_entrada (id_lote_entrada)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_id_local_producao',
             'FOREIGN KEY (id_local_producao) REFERENCES korva_pcp.local_producao (id_local_producao)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_id_parametro_lote',
             'FOREIGN KEY (id_parametro_lote) REFERENCES korva_pcp.parametro_lote (id_parametro_lote)'),
            ('korva_pec.pesagem_desossa', 'fk_pesagem_desossa_id_recipiente_industrial',
             'FOREIGN KEY (id_recipiente_industrial) REFERENCES korva_pcp.recipiente_industrial (id_recipiente_industrial)'),
            ('korva_pec.pesagem_desossa_log', 'fk_pesagem_desossa_log_id_ordem_producao',
             'FOREIGN KEY (id_ordem_producao) REFERENCES korva_pcp.ordem_producao (id_ordem_producao)'),
            ('korva_pec.pesagem_desossa_saida_auto', 'fk_pesagem_desossa_saida_auto_id_lote_entrada',
             'FOREIGN KEY (id_lote_entrada) REFERENCES korva_pcp.lote_entrada (id_lote_entrada)'),
            ('korva_pec.entrada_desossa_retorno', 'fk_entrada_desossa_retorno_id_ordem_producao',
             'FOREIGN KEY (id_ordem_producao) REFERENCES korva_pcp.ordem_producao (id_ordem_producao)'),
            ('korva_pec.entrada_desossa_retorno', 'fk_entrada_desossa_retorno_id_lote_entrada_lido',
             'FOREIGN KEY (id_lote_entrada_lido) REFERENCES korva_pcp.lote_entrada (id_lote_entrada)'),
            ('korva_pec.entrada_desossa_retorno', 'fk_entrada_desossa_retorno_id_lote_entrada_retorno',
             'FOREIGN KEY (id_lote_entrada_retorno) REFERENCES korva_pcp.lote_entrada (id_lote_entrada)'),
            -- korva_ven -> korva_pec: destinations of sales orders and receptions; the
            -- ledger rows of a weighing go with it (the reversal deletes every
            -- weighing of the box read, also those whose ledger rows it did not
            -- delete itself).
            ('korva_ven.ordem_venda', 'fk_ordem_venda_id_destino_abate',
             'FOREIGN KEY (id_destino_abate) REFERENCES korva_pec.destino_abate (id_destino_abate)'),
            ('korva_ven.recepcao_produto', 'fk_recepcao_produto_id_destino_abate',
             'FOREIGN KEY (id_destino_abate) REFERENCES korva_pec.destino_abate (id_destino_abate)'),
            ('korva_ven.conta_corrente_produto', 'fk_conta_corrente_produto_id_pesagem_desossa',
             'FOREIGN KEY (id_pesagem_desossa) REFERENCES korva_pec.pesagem_desossa (id_pesagem_desossa) ON DELETE CASCADE'),
            -- korva_pcp -> korva_pec: slaughter lots, destinations (procedences),
            -- species, slaughter records
            ('korva_pcp.ordem_producao', 'fk_ordem_producao_id_lote_abate',
             'FOREIGN KEY (id_lote_abate) REFERENCES korva_pec.lote_abate (id_lote_abate)'),
            ('korva_pcp.ordem_producao_lote', 'fk_ordem_producao_lote_id_lote_abate',
             'FOREIGN KEY (id_lote_abate) REFERENCES korva_pec.lote_abate (id_lote_abate)'),
            ('korva_pcp.lote_entrada_lote_abate', 'fk_lote_entrada_lote_abate_id_lote_abate',
             'FOREIGN KEY (id_lote_abate) REFERENCES korva_pec.lote_abate (id_lote_abate)'),
            ('korva_pcp.ordem_producao_procedencia', 'fk_ordem_producao_procedencia_id_destino_abate',
             'FOREIGN KEY (id_destino_abate) REFERENCES korva_pec.destino_abate (id_destino_abate)'),
            ('korva_pcp.lote_entrada', 'fk_lote_entrada_procedencia',
             'FOREIGN KEY (procedencia) REFERENCES korva_pec.destino_abate (id_destino_abate)'),
            ('korva_pcp.parametro_lote_especie', 'fk_parametro_lote_especie_id_especie_gado',
             'FOREIGN KEY (id_especie_gado) REFERENCES korva_pec.especie_gado (id_especie_gado)'),
            ('korva_pcp.quarteio', 'fk_quarteio_id_registro_abate',
             'FOREIGN KEY (id_registro_abate) REFERENCES korva_pec.registro_abate (id_registro_abate)')
        ) AS v (tabela, nome, definicao)
    LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_constraint
                        WHERE conrelid = k.tabela::regclass AND conname = k.nome) THEN
            EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %I %s', k.tabela, k.nome, k.definicao);
        END IF;
    END LOOP;
END
$$;
