-- Production planning and control (korva_pcp): production lines, planning
-- tables and their items, production orders, the box record (lote_entrada),
-- quartering, terminal equipment parameters, barcode and box-number layouts,
-- lot parameters, families, shelves, production stops and label logs.
--
-- Names are unquoted and lower case so that the upper-case names of the
-- module's statements resolve. Every object is created only when missing, so
-- running the file again changes nothing. Foreign keys to the tables of 0002
-- are declared with the tables; the two keys from 0002's tables to korva_pcp
-- (product group, layout GRF package) are added at the end. Foreign keys to
-- korva_pec tables are added by the migration that creates those tables.
--
-- Types: ids and codes numeric, weights in kg numeric(15,3), 0/1 flags
-- numeric(1), Oracle DATE columns timestamp(0).

------------------------------------------------------------------------------
-- Sequences
------------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_lote_entrada;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_numero_caixa;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_quarteio;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_lote_entrada_lote_abate;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_controle_parada_producao;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_arquivos_grf_impressao;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_producao_automatica;
-- Keys of rows written by stored programs or by statements that give no id.
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_conta_corrente_lote;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_historico_horas_tabela_pcp;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_segunda_via;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_historico_bloqueio_lote_entrada;

------------------------------------------------------------------------------
-- Printer graphics (GRF packages)
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.pacote_grf (
    id_pacote_grf               numeric         NOT NULL,
    descricao                   varchar(250),
    CONSTRAINT pk_pacote_grf PRIMARY KEY (id_pacote_grf)
);
COMMENT ON TABLE korva_pcp.pacote_grf IS 'Pacotes de gráficos (.GRF) enviados às impressoras de etiquetas.';

CREATE TABLE IF NOT EXISTS korva_pcp.arquivos_grf (
    id_arquivos_grf             numeric         NOT NULL,
    id_pacote_grf               numeric,
    nome_arquivo                varchar(250),
    arquivo                     text,
    CONSTRAINT pk_arquivos_grf PRIMARY KEY (id_arquivos_grf),
    CONSTRAINT fk_arquivos_grf_id_pacote_grf FOREIGN KEY (id_pacote_grf)
        REFERENCES korva_pcp.pacote_grf (id_pacote_grf)
);
COMMENT ON TABLE korva_pcp.arquivos_grf IS 'Arquivos .GRF de um pacote; ARQUIVO guarda o conteúdo inteiro, enviado à porta sem fim de linha acrescentado.';

CREATE TABLE IF NOT EXISTS korva_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao   numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_arquivos_grf_impressao'),
    id_arquivos_grf             numeric,
    descricao_pacote            varchar(250),
    nome_arquivo                varchar(250),
    data_impressao              timestamp(0),
    usuario_impressao           varchar(60),
    estacao_trabalho            varchar(60),
    porta_impressao             varchar(250),
    CONSTRAINT pk_arquivos_grf_impressao PRIMARY KEY (id_arquivos_grf_impressao),
    CONSTRAINT fk_arquivos_grf_impressao_id_arquivos_grf FOREIGN KEY (id_arquivos_grf)
        REFERENCES korva_pcp.arquivos_grf (id_arquivos_grf)
);
COMMENT ON TABLE korva_pcp.arquivos_grf_impressao IS 'Registro de cada arquivo .GRF enviado a uma impressora (terminal, porta, usuário e data).';

------------------------------------------------------------------------------
-- Scales and terminal equipment parameters
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.balanca (
    id_balanca                  numeric         NOT NULL,
    nome_modelo_balanca         varchar(60),
    descricao_balanca           varchar(250),
    rotina                      varchar(1),
    forma_envio_peso            numeric,
    posicao_inicio_seq_pesagem  numeric,
    tamanho_seq_pesagem         numeric,
    CONSTRAINT pk_balanca PRIMARY KEY (id_balanca)
);
COMMENT ON TABLE korva_pcp.balanca IS 'Modelos de balança.';
COMMENT ON COLUMN korva_pcp.balanca.nome_modelo_balanca IS 'Modelo (TOLEDO, LIDER, DIGITRON, ...), usado em caixa alta.';
COMMENT ON COLUMN korva_pcp.balanca.rotina IS 'Rotina de leitura: G = leitura genérica; outro valor = leitura em posições fixas.';
COMMENT ON COLUMN korva_pcp.balanca.forma_envio_peso IS '1 = a balança envia um número sequencial de pesagem (valor do modelo quando o item não informa).';

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_balanca (
    id_parametro_balanca            numeric         NOT NULL,
    codigo_empresa                  numeric         NOT NULL,
    estacao                         varchar(60)     NOT NULL,
    nome_alias                      varchar(100),
    balanca                         varchar(60),
    terminal_sem_porta_serial       numeric(1)      DEFAULT 0,
    trocar_prod_balanca_zerada      numeric(1)      DEFAULT 0,
    utiliza_estabilizacao_balancao  numeric(1)      DEFAULT 1,
    resolucao_impressora_zebra      varchar(10),
    -- scale (the item's value wins unless null)
    armazena_buffer                 numeric(1),
    bits_dados                      numeric,
    bits_parada                     numeric,
    bits_segundos                   numeric,
    caracter_estab                  varchar(10),
    caracter_zerada                 varchar(10),
    casas_decimais_arredonda_peso   numeric,
    controle_fluxo                  varchar(20),
    fim_string                      numeric,
    inicio_string                   numeric,
    intervalo_peso                  numeric,
    mascara_string_peso             varchar(60),
    numero_decimais                 numeric,
    paridade                        varchar(20),
    porta                           varchar(60),
    posicoes_estab                  numeric,
    posicoes_peso                   numeric,
    quantidade_verificacao_peso     numeric,
    sleep                           numeric,
    tamanho_string                  numeric,
    utiliza_estabilizacao_balanca   numeric(1),
    variacao_verificacao_peso       numeric,
    -- bar-code readers 1 and 2, pH reader
    ativa_leitor_2                  numeric(1)      DEFAULT 0,
    utiliza_leitor_ph               numeric(1)      DEFAULT 0,
    porta_leitor                    varchar(60),
    porta_leitor_2                  varchar(60),
    porta_leitor_ph                 varchar(60),
    tipo_leitor                     varchar(1),
    tipo_leitor_2                   varchar(1),
    tipo_leitor_ph                  varchar(1),
    string_inicio_leitor            varchar(20),
    string_inicio_leitor_2          varchar(20),
    string_inicio_leitor_ph         varchar(20),
    string_fim_leitor               varchar(20),
    string_fim_leitor_2             varchar(20),
    string_fim_leitor_ph            varchar(20),
    bits_segundos_leitor            numeric,
    bits_segundos_leitor_2          numeric,
    bits_segundos_leitor_ph         numeric,
    bits_dados_leitor               numeric,
    bits_dados_leitor_2             numeric,
    bits_dados_leitor_ph            numeric,
    bits_parada_leitor              numeric,
    bits_parada_leitor_2            numeric,
    bits_parada_leitor_ph           numeric,
    paridade_leitor                 varchar(20),
    paridade_leitor_2               varchar(20),
    paridade_leitor_ph              varchar(20),
    controle_fluxo_leitor           varchar(20),
    controle_fluxo_leitor_2         varchar(20),
    controle_fluxo_leitor_ph        varchar(20),
    enviar_feedback_leitor_serial   numeric(1)      DEFAULT 0,
    env_feedback_leitor_serial_2    numeric(1)      DEFAULT 0,
    tamanho_medicao_ph              numeric,
    posicao_inicio_medicao_ph       numeric,
    numero_decimais_medicao_ph      numeric,
    utiliza_rfid                    numeric(1)      DEFAULT 0,
    -- carcass classification equipment
    equip_clas_utiliza              numeric(1)      DEFAULT 0,
    equip_clas_confirmacao_auto     numeric(1)      DEFAULT 0,
    equip_clas_carc_ini_str         varchar(20),
    equip_clas_carc_fim_str         varchar(20),
    equip_clas_porta                varchar(60),
    equip_clas_bits_segundos        numeric,
    equip_clas_bits_dados           numeric,
    equip_clas_bits_parada          numeric,
    equip_clas_paridade             varchar(20),
    equip_clas_controle_fluxo       varchar(20),
    equip_clas_inicio_toucinho      numeric,
    equip_clas_tamanho_toucinho     numeric,
    equip_clas_inicio_lombo         numeric,
    equip_clas_tamanho_lombo        numeric,
    equip_clas_inicio_pcm           numeric,
    equip_clas_tamanho_pcm          numeric,
    -- label printers
    porta_impressora_1              varchar(250),
    porta_impressora_2              varchar(250),
    usa_spool_impressao_etiqueta    numeric(1)      DEFAULT 0,
    terminal_dif                    numeric(1)      DEFAULT 0,
    CONSTRAINT pk_parametro_balanca PRIMARY KEY (id_parametro_balanca),
    CONSTRAINT fk_parametro_balanca_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
COMMENT ON TABLE korva_pcp.parametro_balanca IS 'Equipamentos de um terminal (estação de trabalho) por empresa: balança, leitores de código de barras e de pH, equipamento de classificação de carcaças e impressoras.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.estacao IS 'Nome do terminal em caixa alta (ObterNomeTerminal).';
COMMENT ON COLUMN korva_pcp.parametro_balanca.nome_alias IS 'Nome de exibição do terminal.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.balanca IS 'Modelo da balança quando o item não aponta um modelo (TOLEDO, LIDER, DIGITRON, ...).';
COMMENT ON COLUMN korva_pcp.parametro_balanca.terminal_sem_porta_serial IS '0 = o terminal tem porta serial (a balança só é aberta então).';
COMMENT ON COLUMN korva_pcp.parametro_balanca.resolucao_impressora_zebra IS '1 = 203 dpi, 2 = 300 dpi, 3 = 600 dpi.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.inicio_string IS 'Código do caractere de início do quadro da balança (0 = nenhum).';
COMMENT ON COLUMN korva_pcp.parametro_balanca.fim_string IS 'Código do caractere de fim do quadro da balança (0 = nenhum).';
COMMENT ON COLUMN korva_pcp.parametro_balanca.posicoes_peso IS 'Posição (a partir de 1) do início do peso no quadro.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.posicoes_estab IS 'Posição (a partir de 1) do caractere de estabilidade no quadro.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.numero_decimais IS 'Casas decimais implícitas do peso lido (2 quando nulo).';
COMMENT ON COLUMN korva_pcp.parametro_balanca.paridade IS 'NENHUM, PAR, ÍMPAR, MARCA; outro texto = espaço.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.controle_fluxo IS 'NENHUM, HARDWARE, SOFTWARE.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.sleep IS 'Espera em milissegundos antes de cada quadro.';
COMMENT ON COLUMN korva_pcp.parametro_balanca.tipo_leitor IS 'S = leitor serial, L = leitor de teclado.';

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_balanca_item (
    id_parametro_balanca_item       numeric         NOT NULL,
    id_parametro_balanca            numeric         NOT NULL,
    id_balanca                      numeric,
    padrao                          numeric(1),
    comunicacao                     varchar(1),
    ip                              varchar(60),
    ip_porta                        numeric,
    tamanho_buffer                  numeric,
    detectar_porta_serial           numeric(1)      DEFAULT 0,
    comando_leitura_balanca         numeric,
    protocolo_captura_peso          numeric,
    forma_envio_peso                numeric,
    posicao_inicio_seq_pesagem      numeric,
    tamanho_seq_pesagem             numeric,
    -- same meaning as in parametro_balanca; the item's value wins unless null
    armazena_buffer                 numeric(1),
    bits_dados                      numeric,
    bits_parada                     numeric,
    bits_segundos                   numeric,
    caracter_estab                  varchar(10),
    caracter_zerada                 varchar(10),
    casas_decimais_arredonda_peso   numeric,
    controle_fluxo                  varchar(20),
    fim_string                      numeric,
    inicio_string                   numeric,
    intervalo_peso                  numeric,
    mascara_string_peso             varchar(60),
    numero_decimais                 numeric,
    paridade                        varchar(20),
    porta                           varchar(60),
    posicoes_estab                  numeric,
    posicoes_peso                   numeric,
    quantidade_verificacao_peso     numeric,
    sleep                           numeric,
    tamanho_string                  numeric,
    utiliza_estabilizacao_balanca   numeric(1),
    variacao_verificacao_peso       numeric,
    CONSTRAINT pk_parametro_balanca_item PRIMARY KEY (id_parametro_balanca_item),
    CONSTRAINT fk_parametro_balanca_item_id_parametro_balanca FOREIGN KEY (id_parametro_balanca)
        REFERENCES korva_pcp.parametro_balanca (id_parametro_balanca),
    CONSTRAINT fk_parametro_balanca_item_id_balanca FOREIGN KEY (id_balanca)
        REFERENCES korva_pcp.balanca (id_balanca)
);
COMMENT ON TABLE korva_pcp.parametro_balanca_item IS 'Balanças físicas de um terminal; cada coluna de parâmetro vale sobre a do terminal quando não nula.';
COMMENT ON COLUMN korva_pcp.parametro_balanca_item.padrao IS 'Balança padrão do terminal quando nulo ou 1.';
COMMENT ON COLUMN korva_pcp.parametro_balanca_item.comunicacao IS 'S = porta serial, I = TCP/IP.';
COMMENT ON COLUMN korva_pcp.parametro_balanca_item.detectar_porta_serial IS '1 = procurar a porta serial da balança (COM1..COM20).';
COMMENT ON COLUMN korva_pcp.parametro_balanca_item.comando_leitura_balanca IS 'Código do caractere enviado para pedir uma leitura (protocolo Prix).';
COMMENT ON COLUMN korva_pcp.parametro_balanca_item.protocolo_captura_peso IS '1 = protocolo Prix (todo quadro estável, confirmado na hora).';

------------------------------------------------------------------------------
-- Barcode layouts and box numbering
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras  numeric         NOT NULL,
    descricao                   varchar(250),
    campo_chave                 numeric,
    CONSTRAINT pk_parametro_codigo_barras PRIMARY KEY (id_parametro_codigo_barras)
);
COMMENT ON TABLE korva_pcp.parametro_codigo_barras IS 'Layouts de código de barras; um layout é reconhecido pelo comprimento do código.';
COMMENT ON COLUMN korva_pcp.parametro_codigo_barras.campo_chave IS 'Comprimento total do código, em caracteres.';

CREATE TABLE IF NOT EXISTS korva_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras numeric     NOT NULL,
    id_parametro_codigo_barras  numeric         NOT NULL,
    coluna_relacionada          varchar(60),
    posicao                     numeric,
    qtd_digitos                 numeric,
    CONSTRAINT pk_item_parametro_codigo_barras PRIMARY KEY (id_item_parametro_codigo_barras),
    CONSTRAINT fk_item_parametro_codigo_barras_id_parametro_codigo_barras FOREIGN KEY (id_parametro_codigo_barras)
        REFERENCES korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras)
);
COMMENT ON TABLE korva_pcp.item_parametro_codigo_barras IS 'Campos de um layout de código de barras (NUMERO_CAIXA, CODIGO_FABRICA, ...).';
COMMENT ON COLUMN korva_pcp.item_parametro_codigo_barras.posicao IS 'Posição (a partir de 1) do primeiro caractere do campo no código.';
COMMENT ON COLUMN korva_pcp.item_parametro_codigo_barras.qtd_digitos IS 'Quantidade de caracteres do campo.';

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_numero_etiqueta (
    codigo_empresa              numeric         NOT NULL,
    imprime_empresa             numeric(1)      DEFAULT 0,
    formato_numero_caixa        varchar(30),
    CONSTRAINT pk_parametro_numero_etiqueta PRIMARY KEY (codigo_empresa),
    CONSTRAINT fk_parametro_numero_etiqueta_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
COMMENT ON TABLE korva_pcp.parametro_numero_etiqueta IS 'Numeração de caixas por empresa.';
COMMENT ON COLUMN korva_pcp.parametro_numero_etiqueta.imprime_empresa IS '1 = o código de fábrica da linha ("000") segue o número da caixa e faz parte dele.';
COMMENT ON COLUMN korva_pcp.parametro_numero_etiqueta.formato_numero_caixa IS 'Máscara numérica do número da caixa; vazio = 00000000.';

------------------------------------------------------------------------------
-- Company production parameters
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.parametros (
    id_parametros                   numeric         NOT NULL,
    codigo_empresa                  numeric         NOT NULL,
    producao_por_local              numeric(1)      DEFAULT 0,
    controla_producao_terminal      numeric(1)      DEFAULT 0,
    reclas_produtos_entr_desossa    numeric(1)      DEFAULT 0,
    localiza_materia_prima_desossa  numeric(1)      DEFAULT 0,
    utiliza_controle_paradas        numeric(1)      DEFAULT 0,
    tempo_ocioso_ctrl_paradas       numeric,
    hora_inicio_dia                 timestamp(0),
    limite_peso_minimo              numeric,
    limite_peso_maximo              numeric,
    pecas_maxima_gancheira          numeric,
    tipo_mov_quarteio_entrada       numeric,
    utiliza_quebra_frio_desossa     numeric(1)      DEFAULT 0,
    data_abate_mercado_destino      numeric(1)      DEFAULT 0,
    exige_produto_materia_prima_op  numeric(1)      DEFAULT 0,
    utiliza_controle_producao       numeric(1)      DEFAULT 0,
    tara_fixa_desossa               numeric(1)      DEFAULT 0,
    tara_carretilha                 numeric(15,3),
    tara_gancheira                  numeric(15,3),
    CONSTRAINT pk_parametros PRIMARY KEY (id_parametros),
    CONSTRAINT uk_parametros_codigo_empresa UNIQUE (codigo_empresa),
    CONSTRAINT fk_parametros_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_parametros_tipo_mov_quarteio_entrada FOREIGN KEY (tipo_mov_quarteio_entrada)
        REFERENCES korva_mat.tipo_movimentacao (codigo_tipo_movimentacao)
);
COMMENT ON TABLE korva_pcp.parametros IS 'Parâmetros de produção por empresa (uma linha por empresa).';
COMMENT ON COLUMN korva_pcp.parametros.producao_por_local IS '1 = produção registrada por local de produção.';
COMMENT ON COLUMN korva_pcp.parametros.controla_producao_terminal IS '1 = ordens ligadas a terminais (ordem_producao_terminal).';
COMMENT ON COLUMN korva_pcp.parametros.reclas_produtos_entr_desossa IS '1 = permite reclassificar o produto na entrada da desossa.';
COMMENT ON COLUMN korva_pcp.parametros.tempo_ocioso_ctrl_paradas IS 'Minutos sem atividade antes de registrar uma parada automática.';
COMMENT ON COLUMN korva_pcp.parametros.hora_inicio_dia IS 'Hora de início do dia de produção (só a hora conta).';
COMMENT ON COLUMN korva_pcp.parametros.limite_peso_minimo IS 'Percentual do peso médio do produto: mínimo = este × médio / 100.';
COMMENT ON COLUMN korva_pcp.parametros.limite_peso_maximo IS 'Percentual somado ao peso médio: máximo = médio + este × médio / 100.';
COMMENT ON COLUMN korva_pcp.parametros.tara_fixa_desossa IS '1 = taras de carretilha e gancheira fixas (as da empresa).';

CREATE TABLE IF NOT EXISTS korva_pcp.parametros_produto_retorno (
    id_parametros_produto_retorno   numeric     NOT NULL,
    id_parametros                   numeric,
    sequencial_produto              numeric,
    tipo_peca                       numeric,
    CONSTRAINT pk_parametros_produto_retorno PRIMARY KEY (id_parametros_produto_retorno),
    CONSTRAINT fk_parametros_produto_retorno_id_parametros FOREIGN KEY (id_parametros)
        REFERENCES korva_pcp.parametros (id_parametros),
    CONSTRAINT fk_parametros_produto_retorno_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
COMMENT ON TABLE korva_pcp.parametros_produto_retorno IS 'Tipos de peça que contam como retorno de matéria-prima para um produto, nos parâmetros da empresa.';

------------------------------------------------------------------------------
-- Production structure: processes, lines, locations, origins
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.processo (
    id_processo                 numeric         NOT NULL,
    descricao_processo          varchar(250),
    CONSTRAINT pk_processo PRIMARY KEY (id_processo)
);
COMMENT ON TABLE korva_pcp.processo IS 'Processos (etapas) de produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.linha_producao (
    id_linha_producao               numeric         NOT NULL,
    codigo_empresa                  numeric,
    descricao                       varchar(250),
    ativa                           numeric(1)      DEFAULT 1,
    tipo_processo                   varchar(1),
    codigo_fabrica                  numeric,
    localiza_op_said_prod_codbarra  numeric(1)      DEFAULT 0,
    id_layout_etq_entrada_desossa   numeric,
    tp_mov_entrada_retorno_des      numeric,
    forma_entrada_padrao            varchar(1),
    codigo_almoxarifado_producao    numeric,
    id_endereco_almoxarifado        numeric,
    utiliza_retorno_materia_prima   numeric(1)      DEFAULT 0,
    possui_etapas_producao          numeric(1)      DEFAULT 0,
    gera_materia_prima_produto      numeric(1)      DEFAULT 0,
    exibir_qntd_prog_ent_prod       numeric(1)      DEFAULT 0,
    permitir_subst_mp_ent_prod      numeric(1)      DEFAULT 0,
    bloqueia_materia_prima_vencida  numeric(1)      DEFAULT 0,
    ativar_validacao_procedencia    numeric(1)      DEFAULT 0,
    CONSTRAINT pk_linha_producao PRIMARY KEY (id_linha_producao),
    CONSTRAINT fk_linha_producao_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_linha_producao_id_layout_etq_entrada_desossa FOREIGN KEY (id_layout_etq_entrada_desossa)
        REFERENCES korva_ven.layout_exp (id_layout_exp),
    CONSTRAINT fk_linha_producao_tp_mov_entrada_retorno_des FOREIGN KEY (tp_mov_entrada_retorno_des)
        REFERENCES korva_mat.tipo_movimentacao (codigo_tipo_movimentacao),
    CONSTRAINT fk_linha_producao_codigo_almoxarifado_producao FOREIGN KEY (codigo_almoxarifado_producao)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    CONSTRAINT fk_linha_producao_id_endereco_almoxarifado FOREIGN KEY (id_endereco_almoxarifado)
        REFERENCES korva_mat.endereco_almoxarifado (id_endereco_almoxarifado)
);
COMMENT ON TABLE korva_pcp.linha_producao IS 'Linhas de produção.';
COMMENT ON COLUMN korva_pcp.linha_producao.tipo_processo IS 'D = desossa, T = tendal, I, M = carcaças.';
COMMENT ON COLUMN korva_pcp.linha_producao.codigo_fabrica IS 'Código de fábrica, impresso "000" após o número da caixa quando imprime_empresa = 1.';
COMMENT ON COLUMN korva_pcp.linha_producao.localiza_op_said_prod_codbarra IS '1 = imprime a etiqueta de entrada da linha na confirmação.';
COMMENT ON COLUMN korva_pcp.linha_producao.id_layout_etq_entrada_desossa IS 'Layout da etiqueta de entrada da linha (korva_ven.layout_exp).';
COMMENT ON COLUMN korva_pcp.linha_producao.tp_mov_entrada_retorno_des IS 'Tipo de movimentação da entrada de retorno de matéria-prima.';
COMMENT ON COLUMN korva_pcp.linha_producao.forma_entrada_padrao IS 'Forma de entrada padrão: B = balança, M = manual, L = leitor, A = leitor e balança; nulo = nenhuma.';

CREATE TABLE IF NOT EXISTS korva_pcp.linha_producao_processo (
    id_linha_producao_processo  numeric         NOT NULL,
    id_linha_producao           numeric         NOT NULL,
    id_processo                 numeric         NOT NULL,
    sequencia                   numeric,
    pesagem_entrada             varchar(1),
    pesagem_saida               varchar(1),
    agrupar                     numeric(1)      DEFAULT 0,
    imprimir_etiqueta           numeric(1)      DEFAULT 0,
    CONSTRAINT pk_linha_producao_processo PRIMARY KEY (id_linha_producao_processo),
    CONSTRAINT fk_linha_producao_processo_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao),
    CONSTRAINT fk_linha_producao_processo_id_processo FOREIGN KEY (id_processo)
        REFERENCES korva_pcp.processo (id_processo)
);
COMMENT ON TABLE korva_pcp.linha_producao_processo IS 'Processos (etapas) de uma linha de produção, em sequência.';
COMMENT ON COLUMN korva_pcp.linha_producao_processo.pesagem_entrada IS 'A = automática; outro valor = manual.';
COMMENT ON COLUMN korva_pcp.linha_producao_processo.pesagem_saida IS 'A = automática; outro valor = manual.';

CREATE TABLE IF NOT EXISTS korva_pcp.usuario_linha_producao (
    id_linha_producao           numeric         NOT NULL,
    usuario                     varchar(60)     NOT NULL,
    CONSTRAINT pk_usuario_linha_producao PRIMARY KEY (id_linha_producao, usuario),
    CONSTRAINT fk_usuario_linha_producao_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao)
);
COMMENT ON TABLE korva_pcp.usuario_linha_producao IS 'Usuários do banco que podem trabalhar em cada linha de produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.local_producao (
    id_local_producao           numeric         NOT NULL,
    descricao                   varchar(250),
    CONSTRAINT pk_local_producao PRIMARY KEY (id_local_producao)
);
COMMENT ON TABLE korva_pcp.local_producao IS 'Locais de produção (quando a empresa produz por local).';

CREATE TABLE IF NOT EXISTS korva_pcp.local_producao_usuario (
    id_parametros               numeric         NOT NULL,
    usuario                     varchar(60)     NOT NULL,
    id_local_producao           numeric,
    CONSTRAINT pk_local_producao_usuario PRIMARY KEY (id_parametros, usuario),
    CONSTRAINT fk_local_producao_usuario_id_parametros FOREIGN KEY (id_parametros)
        REFERENCES korva_pcp.parametros (id_parametros),
    CONSTRAINT fk_local_producao_usuario_id_local_producao FOREIGN KEY (id_local_producao)
        REFERENCES korva_pcp.local_producao (id_local_producao)
);
COMMENT ON TABLE korva_pcp.local_producao_usuario IS 'Local de produção de cada usuário nos parâmetros de uma empresa.';

CREATE TABLE IF NOT EXISTS korva_pcp.procedencia (
    id_procedencia              numeric         NOT NULL,
    descricao_procedencia       varchar(250),
    CONSTRAINT pk_procedencia PRIMARY KEY (id_procedencia)
);
COMMENT ON TABLE korva_pcp.procedencia IS 'Procedências das ordens de produção.';

------------------------------------------------------------------------------
-- Families, groups, technical sheets
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.familia (
    id_familia                  numeric         NOT NULL,
    desc_familia                varchar(250),
    referencia_rastreabilidade  numeric,
    CONSTRAINT pk_familia PRIMARY KEY (id_familia)
);
COMMENT ON TABLE korva_pcp.familia IS 'Famílias de produção (rendimento).';
COMMENT ON COLUMN korva_pcp.familia.referencia_rastreabilidade IS 'Peça da família: 1 = Traseiro, 2 = PA, 3 = Dianteiro (peça 9 conta como 2).';

CREATE TABLE IF NOT EXISTS korva_pcp.familia_materia_prima (
    id_familia                  numeric         NOT NULL,
    codigo_material             numeric         NOT NULL,
    CONSTRAINT pk_familia_materia_prima PRIMARY KEY (id_familia, codigo_material),
    CONSTRAINT fk_familia_materia_prima_id_familia FOREIGN KEY (id_familia)
        REFERENCES korva_pcp.familia (id_familia),
    CONSTRAINT fk_familia_materia_prima_codigo_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material)
);
COMMENT ON TABLE korva_pcp.familia_materia_prima IS 'Materiais que são matéria-prima de uma família (parâmetro de rendimento).';

CREATE TABLE IF NOT EXISTS korva_pcp.grupo (
    id_grupo                    numeric         NOT NULL,
    descricao                   varchar(250),
    id_familia                  numeric,
    CONSTRAINT pk_grupo PRIMARY KEY (id_grupo),
    CONSTRAINT fk_grupo_id_familia FOREIGN KEY (id_familia)
        REFERENCES korva_pcp.familia (id_familia)
);
COMMENT ON TABLE korva_pcp.grupo IS 'Grupos de produtos, cada um de uma família.';

CREATE TABLE IF NOT EXISTS korva_pcp.familia_composicao_produto (
    sequencial_produto          numeric         NOT NULL,
    id_familia                  numeric         NOT NULL,
    CONSTRAINT pk_familia_composicao_produto PRIMARY KEY (sequencial_produto, id_familia),
    CONSTRAINT fk_familia_composicao_produto_id_familia FOREIGN KEY (id_familia)
        REFERENCES korva_pcp.familia (id_familia),
    CONSTRAINT fk_familia_composicao_produto_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
COMMENT ON TABLE korva_pcp.familia_composicao_produto IS 'Famílias de composição de um produto (rastreabilidade de peças).';

CREATE TABLE IF NOT EXISTS korva_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item       numeric         NOT NULL,
    sequencial_produto          numeric,
    codigo_material             numeric,
    quantidade                  numeric,
    alteracao_producao          numeric(1)      DEFAULT 0,
    CONSTRAINT pk_ficha_tecnica_item PRIMARY KEY (id_ficha_tecnica_item),
    CONSTRAINT fk_ficha_tecnica_item_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_ficha_tecnica_item_codigo_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material)
);
COMMENT ON TABLE korva_pcp.ficha_tecnica_item IS 'Itens (materiais) da ficha técnica de um produto.';
COMMENT ON COLUMN korva_pcp.ficha_tecnica_item.sequencial_produto IS 'Produto dono da ficha técnica.';
COMMENT ON COLUMN korva_pcp.ficha_tecnica_item.alteracao_producao IS '1 = o item pode ser substituído na produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item_sub   numeric         NOT NULL,
    id_ficha_tecnica_item       numeric         NOT NULL,
    codigo_material             numeric,
    CONSTRAINT pk_ficha_tecnica_item_sub PRIMARY KEY (id_ficha_tecnica_item_sub),
    CONSTRAINT fk_ficha_tecnica_item_sub_id_ficha_tecnica_item FOREIGN KEY (id_ficha_tecnica_item)
        REFERENCES korva_pcp.ficha_tecnica_item (id_ficha_tecnica_item),
    CONSTRAINT fk_ficha_tecnica_item_sub_codigo_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material)
);
COMMENT ON TABLE korva_pcp.ficha_tecnica_item_sub IS 'Materiais substitutos de um item de ficha técnica.';

------------------------------------------------------------------------------
-- Lot parameters
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_lote (
    id_parametro_lote           numeric         NOT NULL,
    numero_lote                 numeric,
    descricao                   varchar(250),
    codigo_empresa              numeric,
    origem                      varchar(5),
    operacao                    varchar(5),
    sobra_producao              numeric(1)      DEFAULT 0,
    CONSTRAINT pk_parametro_lote PRIMARY KEY (id_parametro_lote),
    CONSTRAINT fk_parametro_lote_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
COMMENT ON TABLE korva_pcp.parametro_lote IS 'Lotes de produção (parâmetro de lote) por empresa.';
COMMENT ON COLUMN korva_pcp.parametro_lote.sobra_producao IS '1 = lote de sobra de produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_lote_especie (
    id_parametro_lote           numeric         NOT NULL,
    id_especie_gado             numeric         NOT NULL,
    CONSTRAINT pk_parametro_lote_especie PRIMARY KEY (id_parametro_lote, id_especie_gado),
    CONSTRAINT fk_parametro_lote_especie_id_parametro_lote FOREIGN KEY (id_parametro_lote)
        REFERENCES korva_pcp.parametro_lote (id_parametro_lote)
);
COMMENT ON TABLE korva_pcp.parametro_lote_especie IS 'Espécies de gado permitidas em um lote.';

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_lote_usuario (
    id_parametro_lote           numeric         NOT NULL,
    usuario                     varchar(60)     NOT NULL,
    CONSTRAINT pk_parametro_lote_usuario PRIMARY KEY (id_parametro_lote, usuario),
    CONSTRAINT fk_parametro_lote_usuario_id_parametro_lote FOREIGN KEY (id_parametro_lote)
        REFERENCES korva_pcp.parametro_lote (id_parametro_lote)
);
COMMENT ON TABLE korva_pcp.parametro_lote_usuario IS 'Usuários do banco que podem usar um lote (comparado com LIKE).';

CREATE TABLE IF NOT EXISTS korva_pcp.familia_lote (
    id_familia                  numeric         NOT NULL,
    id_parametro_lote           numeric         NOT NULL,
    CONSTRAINT pk_familia_lote PRIMARY KEY (id_familia, id_parametro_lote),
    CONSTRAINT fk_familia_lote_id_familia FOREIGN KEY (id_familia)
        REFERENCES korva_pcp.familia (id_familia),
    CONSTRAINT fk_familia_lote_id_parametro_lote FOREIGN KEY (id_parametro_lote)
        REFERENCES korva_pcp.parametro_lote (id_parametro_lote)
);
COMMENT ON TABLE korva_pcp.familia_lote IS 'Lotes permitidos a uma família (com controle de rendimento).';

------------------------------------------------------------------------------
-- Planning (PCP) tables and production orders
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.tabela_pcp (
    id_tabela_pcp               numeric         NOT NULL,
    id_linha_producao           numeric,
    codigo_empresa              numeric,
    data_programacao            timestamp(0),
    data_abate                  timestamp(0),
    descricao                   varchar(250),
    descricao_tabela_pcp        varchar(250)    GENERATED ALWAYS AS (descricao) STORED,
    id_familia                  numeric,
    origem                      varchar(1),
    operacao                    varchar(2),
    prioridade                  numeric,
    lote_abate_etiqueta         numeric(1)      DEFAULT 0,
    situacao                    varchar(1)      DEFAULT 'A',
    data_encerramento           timestamp(0),
    CONSTRAINT pk_tabela_pcp PRIMARY KEY (id_tabela_pcp),
    CONSTRAINT fk_tabela_pcp_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao),
    CONSTRAINT fk_tabela_pcp_id_familia FOREIGN KEY (id_familia)
        REFERENCES korva_pcp.familia (id_familia),
    CONSTRAINT fk_tabela_pcp_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
COMMENT ON TABLE korva_pcp.tabela_pcp IS 'Tabelas de planejamento da produção (PCP, "OP" nas mensagens).';
COMMENT ON COLUMN korva_pcp.tabela_pcp.descricao_tabela_pcp IS 'Mesmo valor de DESCRICAO (coluna calculada).';
COMMENT ON COLUMN korva_pcp.tabela_pcp.origem IS 'P, I, T (tendal).';
COMMENT ON COLUMN korva_pcp.tabela_pcp.operacao IS 'R = reprocesso; C em linhas de carcaça (M).';
COMMENT ON COLUMN korva_pcp.tabela_pcp.lote_abate_etiqueta IS 'Diferente de 0 = escolha automática da ordem pelo registro de abate da etiqueta.';
COMMENT ON COLUMN korva_pcp.tabela_pcp.situacao IS 'A = ativa, C = concluída.';
COMMENT ON COLUMN korva_pcp.tabela_pcp.data_encerramento IS 'Nula enquanto a tabela está aberta.';

CREATE TABLE IF NOT EXISTS korva_pcp.item_tabela_pcp (
    id_item_tabela_pcp              numeric         NOT NULL,
    id_tabela_pcp                   numeric         NOT NULL,
    sequencial_produto              numeric,
    situacao                        varchar(1)      DEFAULT 'A',
    quantidade_produzir             numeric,
    quantidade_produzida            numeric         DEFAULT 0,
    tolerancia                      numeric,
    fator_rastreabilidade_desossa   numeric,
    id_ordem_venda                  numeric,
    id_idioma                       numeric,
    CONSTRAINT pk_item_tabela_pcp PRIMARY KEY (id_item_tabela_pcp),
    CONSTRAINT fk_item_tabela_pcp_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp),
    CONSTRAINT fk_item_tabela_pcp_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_item_tabela_pcp_id_ordem_venda FOREIGN KEY (id_ordem_venda)
        REFERENCES korva_ven.ordem_venda (id_ordem_venda)
);
COMMENT ON TABLE korva_pcp.item_tabela_pcp IS 'Itens (produtos a produzir) de uma tabela de PCP.';
COMMENT ON COLUMN korva_pcp.item_tabela_pcp.situacao IS 'A = ativo, P = em pausa, C = concluído.';
COMMENT ON COLUMN korva_pcp.item_tabela_pcp.quantidade_produzida IS 'Produção lançada manualmente (maior que 0 impede etiquetas de produção).';
COMMENT ON COLUMN korva_pcp.item_tabela_pcp.tolerancia IS 'Percentual de tolerância sobre quantidade_produzir.';
COMMENT ON COLUMN korva_pcp.item_tabela_pcp.fator_rastreabilidade_desossa IS 'Peças do item por cabeça desossada (rastreabilidade).';
COMMENT ON COLUMN korva_pcp.item_tabela_pcp.id_ordem_venda IS 'Ordem de venda de destino; nula = mercado interno.';

CREATE TABLE IF NOT EXISTS korva_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp   numeric     NOT NULL DEFAULT nextval('korva_pcp.sq_historico_horas_tabela_pcp'),
    id_tabela_pcp                   numeric     NOT NULL,
    situacao                        varchar(1),
    data_inicio                     timestamp(0),
    data_fim                        timestamp(0),
    motivo_parada                   varchar(250),
    usuario                         varchar(60),
    CONSTRAINT pk_historico_horas_tabela_pcp PRIMARY KEY (id_historico_horas_tabela_pcp),
    CONSTRAINT fk_historico_horas_tabela_pcp_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp)
);
COMMENT ON TABLE korva_pcp.historico_horas_tabela_pcp IS 'Períodos de atividade de uma tabela de PCP no controle de produção.';
COMMENT ON COLUMN korva_pcp.historico_horas_tabela_pcp.situacao IS 'A e E = ativa, S = suspensa; outras = inativa.';
COMMENT ON COLUMN korva_pcp.historico_horas_tabela_pcp.data_fim IS 'Nula enquanto o período está aberto.';

-- Traced reception items: the origin the boxes of an order are produced from.
CREATE TABLE IF NOT EXISTS korva_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado  numeric         NOT NULL,
    id_recepcao_produto         numeric,
    sequencial_produto          numeric,
    ignorar_recepcao            numeric(1)      DEFAULT 0,
    maturacao_sanitaria         numeric,
    valor_ph                    numeric(5,2),
    CONSTRAINT pk_recepcao_item_rastreado PRIMARY KEY (id_recepcao_item_rastreado),
    CONSTRAINT fk_recepcao_item_rastreado_id_recepcao_produto FOREIGN KEY (id_recepcao_produto)
        REFERENCES korva_ven.recepcao_produto (id_recepcao_produto),
    CONSTRAINT fk_recepcao_item_rastreado_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
COMMENT ON TABLE korva_pcp.recepcao_item_rastreado IS 'Itens rastreados de uma recepção (origem rastreada das caixas produzidas).';
COMMENT ON COLUMN korva_pcp.recepcao_item_rastreado.ignorar_recepcao IS '1 = fora do saldo rastreado.';
COMMENT ON COLUMN korva_pcp.recepcao_item_rastreado.maturacao_sanitaria IS 'Horas de maturação sanitária da recepção.';

CREATE TABLE IF NOT EXISTS korva_pcp.ordem_producao (
    id_ordem_producao           numeric         NOT NULL,
    id_tabela_pcp               numeric,
    id_procedencia              numeric,
    id_lote_abate               numeric,
    codigo_empresa              numeric,
    sequencial_produto          numeric,
    id_parametro_lote           numeric,
    id_processo                 numeric,
    codigo_unidade_medida       varchar(6),
    data                        timestamp(0),
    data_abate                  timestamp(0),
    quantidade                  numeric,
    situacao                    varchar(1)      DEFAULT 'P',
    placa                       varchar(10),
    numero_certificado          varchar(60),
    observacao_ordem_producao   varchar(4000),
    ignora_leitura_etiqueta     numeric(1)      DEFAULT 0,
    ignora_pesagem_conferencia  numeric(1)      DEFAULT 0,
    sobra                       numeric(1)      DEFAULT 0,
    id_recepcao_produto         numeric,
    id_recepcao_item_rastreado  numeric,
    sif                         varchar(20),
    CONSTRAINT pk_ordem_producao PRIMARY KEY (id_ordem_producao),
    CONSTRAINT fk_ordem_producao_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp),
    CONSTRAINT fk_ordem_producao_id_procedencia FOREIGN KEY (id_procedencia)
        REFERENCES korva_pcp.procedencia (id_procedencia),
    CONSTRAINT fk_ordem_producao_id_parametro_lote FOREIGN KEY (id_parametro_lote)
        REFERENCES korva_pcp.parametro_lote (id_parametro_lote),
    CONSTRAINT fk_ordem_producao_id_processo FOREIGN KEY (id_processo)
        REFERENCES korva_pcp.processo (id_processo),
    CONSTRAINT fk_ordem_producao_id_recepcao_item_rastreado FOREIGN KEY (id_recepcao_item_rastreado)
        REFERENCES korva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado),
    CONSTRAINT fk_ordem_producao_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_ordem_producao_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_ordem_producao_id_recepcao_produto FOREIGN KEY (id_recepcao_produto)
        REFERENCES korva_ven.recepcao_produto (id_recepcao_produto)
);
COMMENT ON TABLE korva_pcp.ordem_producao IS 'Ordens de produção da desossa (uma matéria-prima de uma tabela de PCP).';
COMMENT ON COLUMN korva_pcp.ordem_producao.codigo_unidade_medida IS 'Unidade da quantidade; nula conta como UN; KG = quantidade em quilos.';
COMMENT ON COLUMN korva_pcp.ordem_producao.data IS 'Data de desossa da ordem.';
COMMENT ON COLUMN korva_pcp.ordem_producao.situacao IS 'P = em produção, A = encerrada.';
COMMENT ON COLUMN korva_pcp.ordem_producao.ignora_leitura_etiqueta IS '1 = leitura de etiqueta desativada para esta matéria-prima.';
COMMENT ON COLUMN korva_pcp.ordem_producao.ignora_pesagem_conferencia IS '1 = sem pesagem de conferência (forma Leitor em vez de Leitor e Balança).';
COMMENT ON COLUMN korva_pcp.ordem_producao.sobra IS '1 = item de sobra.';
COMMENT ON COLUMN korva_pcp.ordem_producao.id_recepcao_item_rastreado IS 'Origem rastreada exigida das caixas lidas (nula = qualquer).';

CREATE TABLE IF NOT EXISTS korva_pcp.ordem_producao_lote (
    id_ordem_producao           numeric         NOT NULL,
    id_lote_abate               numeric         NOT NULL,
    CONSTRAINT pk_ordem_producao_lote PRIMARY KEY (id_ordem_producao, id_lote_abate),
    CONSTRAINT fk_ordem_producao_lote_id_ordem_producao FOREIGN KEY (id_ordem_producao)
        REFERENCES korva_pcp.ordem_producao (id_ordem_producao)
);
COMMENT ON TABLE korva_pcp.ordem_producao_lote IS 'Lotes de abate de uma ordem de produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.ordem_producao_procedencia (
    id_ordem_producao           numeric         NOT NULL,
    id_destino_abate            numeric         NOT NULL,
    CONSTRAINT pk_ordem_producao_procedencia PRIMARY KEY (id_ordem_producao, id_destino_abate),
    CONSTRAINT fk_ordem_producao_procedencia_id_ordem_producao FOREIGN KEY (id_ordem_producao)
        REFERENCES korva_pcp.ordem_producao (id_ordem_producao)
);
COMMENT ON TABLE korva_pcp.ordem_producao_procedencia IS 'Procedências (destinos de abate) permitidas a uma ordem de produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.ordem_producao_terminal (
    id_ordem_producao           numeric         NOT NULL,
    id_parametro_balanca        numeric         NOT NULL,
    CONSTRAINT pk_ordem_producao_terminal PRIMARY KEY (id_ordem_producao, id_parametro_balanca),
    CONSTRAINT fk_ordem_producao_terminal_id_ordem_producao FOREIGN KEY (id_ordem_producao)
        REFERENCES korva_pcp.ordem_producao (id_ordem_producao),
    CONSTRAINT fk_ordem_producao_terminal_id_parametro_balanca FOREIGN KEY (id_parametro_balanca)
        REFERENCES korva_pcp.parametro_balanca (id_parametro_balanca)
);
COMMENT ON TABLE korva_pcp.ordem_producao_terminal IS 'Terminais em que uma ordem pode ser produzida (quando a empresa controla produção por terminal).';

------------------------------------------------------------------------------
-- Containers, hook racks, pallets
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.recipiente_industrial (
    id_recipiente_industrial    numeric         NOT NULL,
    codigo                      varchar(20),
    descricao                   varchar(250),
    peso                        numeric(15,3),
    CONSTRAINT pk_recipiente_industrial PRIMARY KEY (id_recipiente_industrial)
);
COMMENT ON TABLE korva_pcp.recipiente_industrial IS 'Recipientes industriais (carrinhos) e seu peso de tara, em kg.';

CREATE TABLE IF NOT EXISTS korva_pcp.gancheira (
    id_gancheira                varchar(20)     NOT NULL,
    sequencial_produto          numeric,
    id_idioma                   numeric,
    data_criacao                timestamp(0)    DEFAULT localtimestamp(0),
    usuario_criacao             varchar(60)     DEFAULT current_user,
    data_desmontagem            timestamp(0),
    usuario_desmontagem         varchar(60),
    CONSTRAINT pk_gancheira PRIMARY KEY (id_gancheira),
    CONSTRAINT fk_gancheira_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
COMMENT ON TABLE korva_pcp.gancheira IS 'Gancheiras (etiqueta "G" + identificador nas posições 2 a 16).';
COMMENT ON COLUMN korva_pcp.gancheira.data_desmontagem IS 'Preenchida = gancheira desmontada.';

CREATE TABLE IF NOT EXISTS korva_pcp.pallet (
    id_pallet                   numeric         NOT NULL,
    desmontar_automatico        numeric(1)      DEFAULT 0,
    data_criacao                timestamp(0)    DEFAULT localtimestamp(0),
    usuario_criacao             varchar(60)     DEFAULT current_user,
    data_desmontagem            timestamp(0),
    usuario_desmontagem         varchar(60),
    CONSTRAINT pk_pallet PRIMARY KEY (id_pallet)
);
COMMENT ON TABLE korva_pcp.pallet IS 'Pallets de caixas (etiqueta "P" + id); as caixas apontam o pallet em lote_entrada.id_pallet.';
COMMENT ON COLUMN korva_pcp.pallet.desmontar_automatico IS '1 = o pallet é desmontado quando consumido na desossa.';

------------------------------------------------------------------------------
-- Boxes (lote_entrada) and their side records
--
-- Side rows that only describe a box (slaughter-batch pieces, ledger, second
-- copies, automatic production, blocks) go with it when the box record is
-- deleted, as when an unprinted label is cancelled or a return is reversed;
-- shelf slots, internal labels and quarters are kept and only let go of it.
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.lote_entrada (
    id_lote_entrada             numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_lote_entrada'),
    numero_caixa                varchar(60),
    data_producao               timestamp(0),
    sequencial_produto          numeric,
    peso                        numeric(15,3),
    tipo_movimento              numeric,
    especie_movimento           varchar(20),
    id_parametro_lote           numeric,
    data_validade               timestamp(0),
    quantidade                  numeric,
    tipo_embalagem              numeric,
    tara_total                  numeric(15,3),
    reimpressao                 numeric(1)      DEFAULT 0,
    producao                    numeric(1)      DEFAULT 0,
    reprocessamento             numeric(1)      DEFAULT 0,
    tara_embalagem              numeric(15,3),
    tara_caixa                  numeric(15,3),
    id_tabela_pcp               numeric,
    id_idioma                   numeric,
    id_item_tabela_pcp          numeric,
    data_impressa               timestamp(0),
    data_abate                  timestamp(0),
    id_lote_anterior            numeric,
    data_congelamento           timestamp(0),
    sexo                        varchar(10),
    codigo_sif                  varchar(20),
    id_local_producao           numeric,
    id_linha_producao           numeric,
    id_ordem_venda              numeric,
    id_pallet                   numeric,
    nome_terminal               varchar(60),
    peso_padrao_real            numeric(15,3),
    id_processo                 numeric,
    agruparprocesso             varchar(20),
    utiliza_processo_producao   numeric(1)      DEFAULT 0,
    qtde_vara                   numeric,
    id_recipiente_industrial    numeric,
    tara_total_vara             numeric(15,3),
    peso_recipiente             numeric(15,3),
    id_recepcao_origem          numeric,
    id_rastreio_origem          numeric,
    segunda_via                 numeric(1)      DEFAULT 0,
    cancelado                   numeric(1)      DEFAULT 0,
    expedido                    numeric(1)      DEFAULT 0,
    id_item_pedido_lote         numeric,
    codigo_almoxarifado         numeric,
    id_endereco_almoxarifado    numeric,
    id_item_recepcao_produto    numeric,
    usuario_criacao             varchar(60)     DEFAULT current_user,
    quarteio                    numeric(1)      DEFAULT 0,
    desossa                     numeric(1)      DEFAULT 0,
    origem                      varchar(5),
    data_etiqueta               timestamp(0),
    liberado                    numeric(1)      DEFAULT 0,
    data_cancelamento           timestamp(0),
    usuario_cancelamento        varchar(60),
    id_gancheira                varchar(20),
    bloqueado                   numeric(1)      DEFAULT 0,
    procedencia                 numeric,
    CONSTRAINT pk_lote_entrada PRIMARY KEY (id_lote_entrada),
    CONSTRAINT fk_lote_entrada_id_parametro_lote FOREIGN KEY (id_parametro_lote)
        REFERENCES korva_pcp.parametro_lote (id_parametro_lote),
    CONSTRAINT fk_lote_entrada_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp),
    CONSTRAINT fk_lote_entrada_id_item_tabela_pcp FOREIGN KEY (id_item_tabela_pcp)
        REFERENCES korva_pcp.item_tabela_pcp (id_item_tabela_pcp),
    CONSTRAINT fk_lote_entrada_id_lote_anterior FOREIGN KEY (id_lote_anterior)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada),
    CONSTRAINT fk_lote_entrada_id_local_producao FOREIGN KEY (id_local_producao)
        REFERENCES korva_pcp.local_producao (id_local_producao),
    CONSTRAINT fk_lote_entrada_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao),
    CONSTRAINT fk_lote_entrada_id_pallet FOREIGN KEY (id_pallet)
        REFERENCES korva_pcp.pallet (id_pallet),
    CONSTRAINT fk_lote_entrada_id_processo FOREIGN KEY (id_processo)
        REFERENCES korva_pcp.processo (id_processo),
    CONSTRAINT fk_lote_entrada_id_recipiente_industrial FOREIGN KEY (id_recipiente_industrial)
        REFERENCES korva_pcp.recipiente_industrial (id_recipiente_industrial),
    CONSTRAINT fk_lote_entrada_id_rastreio_origem FOREIGN KEY (id_rastreio_origem)
        REFERENCES korva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado),
    CONSTRAINT fk_lote_entrada_id_gancheira FOREIGN KEY (id_gancheira)
        REFERENCES korva_pcp.gancheira (id_gancheira),
    CONSTRAINT fk_lote_entrada_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_lote_entrada_codigo_almoxarifado FOREIGN KEY (codigo_almoxarifado)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    CONSTRAINT fk_lote_entrada_id_endereco_almoxarifado FOREIGN KEY (id_endereco_almoxarifado)
        REFERENCES korva_mat.endereco_almoxarifado (id_endereco_almoxarifado),
    CONSTRAINT fk_lote_entrada_id_item_recepcao_produto FOREIGN KEY (id_item_recepcao_produto)
        REFERENCES korva_ven.item_recepcao_produto (id_item_recepcao_produto),
    CONSTRAINT fk_lote_entrada_id_item_pedido_lote FOREIGN KEY (id_item_pedido_lote)
        REFERENCES korva_ven.item_pedido_lote (id_item_pedido_lote),
    CONSTRAINT fk_lote_entrada_id_ordem_venda FOREIGN KEY (id_ordem_venda)
        REFERENCES korva_ven.ordem_venda (id_ordem_venda)
);
COMMENT ON TABLE korva_pcp.lote_entrada IS 'Caixas (uma linha por caixa/etiqueta): produção, matéria-prima recebida, quarteio e retornos.';
COMMENT ON COLUMN korva_pcp.lote_entrada.numero_caixa IS 'Número da etiqueta (série) da caixa; não há garantia de que seja único (caixas canceladas, reprocessadas, retornos).';
COMMENT ON COLUMN korva_pcp.lote_entrada.peso IS 'Peso líquido, kg; bruto = peso + tara_total.';
COMMENT ON COLUMN korva_pcp.lote_entrada.quantidade IS 'Peças da caixa.';
COMMENT ON COLUMN korva_pcp.lote_entrada.especie_movimento IS 'Espécie do movimento de estoque (DEV = caixa de devolução).';
COMMENT ON COLUMN korva_pcp.lote_entrada.reprocessamento IS '1 = caixa reprocessada (substituída por outra que aponta para ela em id_lote_anterior).';
COMMENT ON COLUMN korva_pcp.lote_entrada.id_lote_anterior IS 'Caixa que esta substitui (reprocesso).';
COMMENT ON COLUMN korva_pcp.lote_entrada.id_rastreio_origem IS 'Origem rastreada (recepcao_item_rastreado).';
COMMENT ON COLUMN korva_pcp.lote_entrada.segunda_via IS '1 = segunda via impressa.';
COMMENT ON COLUMN korva_pcp.lote_entrada.cancelado IS '1 = cancelada ou consumida.';
COMMENT ON COLUMN korva_pcp.lote_entrada.expedido IS '1 = expedida.';
COMMENT ON COLUMN korva_pcp.lote_entrada.id_item_recepcao_produto IS 'Preenchido = caixa recebida (recepção); nulo = produzida.';
COMMENT ON COLUMN korva_pcp.lote_entrada.quarteio IS '1 = caixa de quarteio.';
COMMENT ON COLUMN korva_pcp.lote_entrada.desossa IS '1 = caixa gerada na desossa.';
COMMENT ON COLUMN korva_pcp.lote_entrada.origem IS 'Origem da caixa (QA = quarteio automático, ...).';
COMMENT ON COLUMN korva_pcp.lote_entrada.liberado IS '1 = liberada (uma caixa DEV não liberada é recusada na leitura).';
COMMENT ON COLUMN korva_pcp.lote_entrada.bloqueado IS '1 = bloqueada (ver v_hist_bloqueio_lote_entrada).';
COMMENT ON COLUMN korva_pcp.lote_entrada.procedencia IS 'Procedência da caixa (id de korva_pec.destino_abate).';

CREATE TABLE IF NOT EXISTS korva_pcp.lote_entrada_lote_abate (
    id_lote_entrada_lote_abate  numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_lote_entrada_lote_abate'),
    id_lote_entrada             numeric         NOT NULL,
    id_lote_abate               numeric         NOT NULL,
    quantidade_peca             numeric         DEFAULT 0,
    CONSTRAINT pk_lote_entrada_lote_abate PRIMARY KEY (id_lote_entrada_lote_abate),
    CONSTRAINT uk_lote_entrada_lote_abate UNIQUE (id_lote_entrada, id_lote_abate),
    CONSTRAINT fk_lote_entrada_lote_abate_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE
);
COMMENT ON TABLE korva_pcp.lote_entrada_lote_abate IS 'Peças de uma caixa por lote de abate.';

CREATE TABLE IF NOT EXISTS korva_pcp.conta_corrente_lote (
    id_conta_corrente_lote      numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_conta_corrente_lote'),
    id_lote_entrada             numeric,
    operacao                    varchar(1),
    data_movimento              timestamp(0),
    sequencial_produto          numeric,
    codigo_almoxarifado         numeric,
    codigo_empresa              numeric,
    numero_caixa                varchar(60),
    data_producao               timestamp(0),
    peso                        numeric(15,3),
    quantidade                  numeric,
    tipo_movimento              numeric,
    especie_movimento           varchar(20),
    id_parametro_lote           numeric,
    id_linha_producao           numeric,
    data_criacao                timestamp(0)    DEFAULT localtimestamp(0),
    usuario_criacao             varchar(60)     DEFAULT current_user,
    CONSTRAINT pk_conta_corrente_lote PRIMARY KEY (id_conta_corrente_lote),
    CONSTRAINT fk_conta_corrente_lote_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE
);
COMMENT ON TABLE korva_pcp.conta_corrente_lote IS 'Conta corrente (movimentos de estoque) das caixas, gravada pelos pacotes pkg_conta_corrente_lote e pkg_lote_entrada.';
COMMENT ON COLUMN korva_pcp.conta_corrente_lote.operacao IS 'E = entrada, S = saída.';

CREATE TABLE IF NOT EXISTS korva_pcp.etiqueta_interna (
    id_etiqueta_interna         numeric         NOT NULL,
    id_lote_entrada             numeric,
    CONSTRAINT pk_etiqueta_interna PRIMARY KEY (id_etiqueta_interna),
    CONSTRAINT fk_etiqueta_interna_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL
);
COMMENT ON TABLE korva_pcp.etiqueta_interna IS 'Etiquetas internas, ligadas à caixa gerada para elas.';

CREATE TABLE IF NOT EXISTS korva_pcp.motivo_segunda_via (
    id_motivo_segunda_via       numeric         NOT NULL,
    descricao                   varchar(250),
    CONSTRAINT pk_motivo_segunda_via PRIMARY KEY (id_motivo_segunda_via)
);
COMMENT ON TABLE korva_pcp.motivo_segunda_via IS 'Motivos de impressão de segunda via de etiqueta.';

CREATE TABLE IF NOT EXISTS korva_pcp.segunda_via (
    id_segunda_via              numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_segunda_via'),
    id_lote_entrada             numeric,
    id_motivo_segunda_via       numeric,
    estacao                     varchar(60),
    data_criacao                timestamp(0)    DEFAULT localtimestamp(0),
    usuario_criacao             varchar(60)     DEFAULT current_user,
    CONSTRAINT pk_segunda_via PRIMARY KEY (id_segunda_via),
    CONSTRAINT fk_segunda_via_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    CONSTRAINT fk_segunda_via_id_motivo_segunda_via FOREIGN KEY (id_motivo_segunda_via)
        REFERENCES korva_pcp.motivo_segunda_via (id_motivo_segunda_via)
);
COMMENT ON TABLE korva_pcp.segunda_via IS 'Segundas vias de etiquetas pedidas (o registro fica mesmo quando a impressão falha).';

CREATE TABLE IF NOT EXISTS korva_pcp.prateleira (
    id_prateleira               numeric         NOT NULL,
    numero_prateleira           numeric,
    corredor                    varchar(20),
    tipo_prateleira             varchar(1),
    sequencial_produto          numeric,
    CONSTRAINT pk_prateleira PRIMARY KEY (id_prateleira),
    CONSTRAINT fk_prateleira_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
COMMENT ON TABLE korva_pcp.prateleira IS 'Prateleiras da câmara onde as caixas produzidas são guardadas.';
COMMENT ON COLUMN korva_pcp.prateleira.tipo_prateleira IS 'P = prateleira de um produto (sequencial_produto), A = avulsa (sequencial_produto nulo).';

CREATE TABLE IF NOT EXISTS korva_pcp.item_prateleira (
    id_item_prateleira          numeric         NOT NULL,
    id_prateleira               numeric         NOT NULL,
    ordem                       numeric,
    id_lote_entrada             numeric,
    CONSTRAINT pk_item_prateleira PRIMARY KEY (id_item_prateleira),
    CONSTRAINT fk_item_prateleira_id_prateleira FOREIGN KEY (id_prateleira)
        REFERENCES korva_pcp.prateleira (id_prateleira),
    CONSTRAINT fk_item_prateleira_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL
);
COMMENT ON TABLE korva_pcp.item_prateleira IS 'Posições de uma prateleira; id_lote_entrada nulo = posição livre.';

CREATE TABLE IF NOT EXISTS korva_pcp.quarteio (
    id_quarteio                 numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_quarteio'),
    codigo_almoxarifado         numeric,
    id_endereco_almoxarifado    numeric,
    sequencial_produto          numeric,
    id_carcaca_pesagem          numeric,
    data_movimentacao           timestamp(0),
    peso                        numeric(15,3),
    tara                        numeric(15,3),
    usuario_criacao             varchar(60),
    id_linha_producao           numeric,
    forma_pesagem               varchar(1),
    tipo_peca                   numeric,
    id_registro_abate           numeric,
    banda                       numeric(1),
    origem                      varchar(1),
    nome_terminal               varchar(60),
    id_tabela_pcp               numeric,
    id_lote_entrada             numeric,
    data_estorno                timestamp(0),
    usuario_estorno             varchar(60),
    CONSTRAINT pk_quarteio PRIMARY KEY (id_quarteio),
    CONSTRAINT fk_quarteio_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao),
    CONSTRAINT fk_quarteio_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp),
    CONSTRAINT fk_quarteio_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL,
    CONSTRAINT fk_quarteio_sequencial_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_quarteio_codigo_almoxarifado FOREIGN KEY (codigo_almoxarifado)
        REFERENCES korva_mat.almoxarifado (codigo_almoxarifado),
    CONSTRAINT fk_quarteio_id_endereco_almoxarifado FOREIGN KEY (id_endereco_almoxarifado)
        REFERENCES korva_mat.endereco_almoxarifado (id_endereco_almoxarifado)
);
COMMENT ON TABLE korva_pcp.quarteio IS 'Quarteio de carcaças: uma peça (quarto) pesada e a caixa gerada para ela.';
COMMENT ON COLUMN korva_pcp.quarteio.tara IS 'Tara total como mostrada na pesagem (com sinal negativo).';
COMMENT ON COLUMN korva_pcp.quarteio.forma_pesagem IS 'Q = quarteio.';
COMMENT ON COLUMN korva_pcp.quarteio.tipo_peca IS '1 = Traseiro, 2 = PA, 3 = Dianteiro (9 conta como 2).';
COMMENT ON COLUMN korva_pcp.quarteio.banda IS 'Banda da carcaça: 1 = A, 2 = B.';
COMMENT ON COLUMN korva_pcp.quarteio.origem IS 'D = desossa; H, A e P não são estornados pela desossa.';
COMMENT ON COLUMN korva_pcp.quarteio.data_estorno IS 'Nula = quarteio não estornado.';

CREATE TABLE IF NOT EXISTS korva_pcp.producao_automatica (
    id_producao_automatica      numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_producao_automatica'),
    id_linha_producao           numeric,
    id_pre_etiqueta             numeric,
    id_lote_entrada             numeric,
    data_producao               timestamp(0),
    data_criacao                timestamp(0),
    usuario_criacao             varchar(60),
    string_plc                  varchar(250),
    mensagem_erro               varchar(4000),
    id_tabela_pcp               numeric,
    origem_automatica           numeric(1)      DEFAULT 0,
    CONSTRAINT pk_producao_automatica PRIMARY KEY (id_producao_automatica),
    CONSTRAINT fk_producao_automatica_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao),
    CONSTRAINT fk_producao_automatica_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    CONSTRAINT fk_producao_automatica_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp)
);
COMMENT ON TABLE korva_pcp.producao_automatica IS 'Registro das caixas geradas pela produção automática (pré-etiquetas / PLC).';

------------------------------------------------------------------------------
-- Production stops
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.categoria_parada (
    id_categoria_parada         numeric         NOT NULL,
    descricao                   varchar(100),
    CONSTRAINT pk_categoria_parada PRIMARY KEY (id_categoria_parada)
);
COMMENT ON TABLE korva_pcp.categoria_parada IS 'Categorias de parada de produção.';

CREATE TABLE IF NOT EXISTS korva_pcp.categoria_parada_motivo (
    id_categoria_parada_motivo  numeric         NOT NULL,
    id_categoria_parada         numeric         NOT NULL,
    descricao                   varchar(100),
    CONSTRAINT pk_categoria_parada_motivo PRIMARY KEY (id_categoria_parada_motivo),
    CONSTRAINT fk_categoria_parada_motivo_id_categoria_parada FOREIGN KEY (id_categoria_parada)
        REFERENCES korva_pcp.categoria_parada (id_categoria_parada)
);
COMMENT ON TABLE korva_pcp.categoria_parada_motivo IS 'Motivos de parada de produção de cada categoria.';

CREATE TABLE IF NOT EXISTS korva_pcp.controle_parada_producao (
    id_controle_parada_producao numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_controle_parada_producao'),
    id_linha_producao           numeric,
    id_tabela_pcp               numeric,
    estacao_trabalho            varchar(60),
    data_hora_inicio            timestamp(0),
    operador                    varchar(60),
    origem_parada               numeric(1)      DEFAULT 0,
    data_hora_final             timestamp(0),
    id_categoria_parada_motivo  numeric,
    CONSTRAINT pk_controle_parada_producao PRIMARY KEY (id_controle_parada_producao),
    CONSTRAINT fk_controle_parada_producao_id_linha_producao FOREIGN KEY (id_linha_producao)
        REFERENCES korva_pcp.linha_producao (id_linha_producao),
    CONSTRAINT fk_controle_parada_producao_id_tabela_pcp FOREIGN KEY (id_tabela_pcp)
        REFERENCES korva_pcp.tabela_pcp (id_tabela_pcp),
    CONSTRAINT fk_controle_parada_producao_id_categoria_parada_motivo FOREIGN KEY (id_categoria_parada_motivo)
        REFERENCES korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo)
);
COMMENT ON TABLE korva_pcp.controle_parada_producao IS 'Paradas de produção de um terminal, com início, fim e motivo.';
COMMENT ON COLUMN korva_pcp.controle_parada_producao.origem_parada IS '0 = entrada de produção, 1 = saída de produção.';
COMMENT ON COLUMN korva_pcp.controle_parada_producao.data_hora_final IS 'Nula enquanto a parada está aberta.';

------------------------------------------------------------------------------
-- Box blocking history
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS korva_pcp.setor_bloqueio (
    codigo_setor                numeric         NOT NULL,
    descricao                   varchar(250),
    CONSTRAINT pk_setor_bloqueio PRIMARY KEY (codigo_setor)
);
COMMENT ON TABLE korva_pcp.setor_bloqueio IS 'Setores que bloqueiam caixas (qualidade, inspeção, ...).';

CREATE TABLE IF NOT EXISTS korva_pcp.motivo_bloqueio (
    codigo_motivo               numeric         NOT NULL,
    descricao                   varchar(250),
    CONSTRAINT pk_motivo_bloqueio PRIMARY KEY (codigo_motivo)
);
COMMENT ON TABLE korva_pcp.motivo_bloqueio IS 'Motivos de bloqueio de caixas.';

CREATE TABLE IF NOT EXISTS korva_pcp.historico_bloqueio_lote_entrada (
    id_historico_bloqueio       numeric         NOT NULL DEFAULT nextval('korva_pcp.sq_historico_bloqueio_lote_entrada'),
    id_lote_entrada             numeric         NOT NULL,
    codigo_setor                numeric,
    codigo_motivo               numeric,
    data_bloqueio               timestamp(0)    DEFAULT localtimestamp(0),
    usuario_bloqueio            varchar(60)     DEFAULT current_user,
    data_desbloqueio            timestamp(0),
    usuario_desbloqueio         varchar(60),
    CONSTRAINT pk_historico_bloqueio_lote_entrada PRIMARY KEY (id_historico_bloqueio),
    CONSTRAINT fk_historico_bloqueio_lote_entrada_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES korva_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    CONSTRAINT fk_historico_bloqueio_lote_entrada_codigo_setor FOREIGN KEY (codigo_setor)
        REFERENCES korva_pcp.setor_bloqueio (codigo_setor),
    CONSTRAINT fk_historico_bloqueio_lote_entrada_codigo_motivo FOREIGN KEY (codigo_motivo)
        REFERENCES korva_pcp.motivo_bloqueio (codigo_motivo)
);
COMMENT ON TABLE korva_pcp.historico_bloqueio_lote_entrada IS 'Bloqueios e desbloqueios de caixas, com setor e motivo.';
COMMENT ON COLUMN korva_pcp.historico_bloqueio_lote_entrada.data_desbloqueio IS 'Nula enquanto o bloqueio vale.';

------------------------------------------------------------------------------
-- Indexes for the keys the statements filter and join on
------------------------------------------------------------------------------

-- Boxes: by box number (reads, second copies, shelves, hook racks), by plan,
-- item, pallet, hook rack, reception item, tracking origin, product, and by
-- terminal / line and production date (stop control of production output).
CREATE INDEX IF NOT EXISTS ix_lote_entrada_numero_caixa ON korva_pcp.lote_entrada (numero_caixa);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_tabela_pcp ON korva_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_item_tabela_pcp ON korva_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_pallet ON korva_pcp.lote_entrada (id_pallet);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_gancheira ON korva_pcp.lote_entrada (id_gancheira);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_item_recepcao_produto ON korva_pcp.lote_entrada (id_item_recepcao_produto);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_rastreio_origem ON korva_pcp.lote_entrada (id_rastreio_origem);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_sequencial_produto ON korva_pcp.lote_entrada (sequencial_produto);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_lote_anterior ON korva_pcp.lote_entrada (id_lote_anterior);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_id_linha_producao_data_producao ON korva_pcp.lote_entrada (id_linha_producao, data_producao);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_nome_terminal_data_producao ON korva_pcp.lote_entrada (nome_terminal, data_producao);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_codigo_almoxarifado ON korva_pcp.lote_entrada (codigo_almoxarifado);

CREATE INDEX IF NOT EXISTS ix_lote_entrada_lote_abate_id_lote_abate ON korva_pcp.lote_entrada_lote_abate (id_lote_abate);
CREATE INDEX IF NOT EXISTS ix_conta_corrente_lote_id_lote_entrada_data_criacao ON korva_pcp.conta_corrente_lote (id_lote_entrada, data_criacao);
CREATE INDEX IF NOT EXISTS ix_segunda_via_id_lote_entrada ON korva_pcp.segunda_via (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_etiqueta_interna_id_lote_entrada ON korva_pcp.etiqueta_interna (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_item_prateleira_id_prateleira_ordem ON korva_pcp.item_prateleira (id_prateleira, ordem);
CREATE INDEX IF NOT EXISTS ix_item_prateleira_id_lote_entrada ON korva_pcp.item_prateleira (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_prateleira_sequencial_produto ON korva_pcp.prateleira (sequencial_produto);
CREATE INDEX IF NOT EXISTS ix_producao_automatica_id_lote_entrada ON korva_pcp.producao_automatica (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_historico_bloqueio_lote_entrada_id_lote_entrada ON korva_pcp.historico_bloqueio_lote_entrada (id_lote_entrada);

-- Quartering: by slaughter record / piece / side, by box, by carcass weighing.
CREATE INDEX IF NOT EXISTS ix_quarteio_id_registro_abate_tipo_peca_banda ON korva_pcp.quarteio (id_registro_abate, tipo_peca, banda);
CREATE INDEX IF NOT EXISTS ix_quarteio_id_lote_entrada ON korva_pcp.quarteio (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_quarteio_id_carcaca_pesagem ON korva_pcp.quarteio (id_carcaca_pesagem);

-- Planning tables and orders: by line and date.
CREATE INDEX IF NOT EXISTS ix_tabela_pcp_id_linha_producao_data_programacao ON korva_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX IF NOT EXISTS ix_tabela_pcp_id_familia ON korva_pcp.tabela_pcp (id_familia);
CREATE INDEX IF NOT EXISTS ix_item_tabela_pcp_id_tabela_pcp ON korva_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto);
CREATE INDEX IF NOT EXISTS ix_historico_horas_tabela_pcp_id_tabela_pcp ON korva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_fim);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_id_tabela_pcp ON korva_pcp.ordem_producao (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_sequencial_produto_data ON korva_pcp.ordem_producao (sequencial_produto, data);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_id_procedencia ON korva_pcp.ordem_producao (id_procedencia);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_id_lote_abate ON korva_pcp.ordem_producao (id_lote_abate);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_lote_id_lote_abate ON korva_pcp.ordem_producao_lote (id_lote_abate);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_terminal_id_parametro_balanca ON korva_pcp.ordem_producao_terminal (id_parametro_balanca);

-- Lines, processes, stops.
CREATE INDEX IF NOT EXISTS ix_linha_producao_codigo_empresa ON korva_pcp.linha_producao (codigo_empresa);
CREATE INDEX IF NOT EXISTS ix_linha_producao_processo_id_linha_producao ON korva_pcp.linha_producao_processo (id_linha_producao, sequencia);
CREATE INDEX IF NOT EXISTS ix_controle_parada_producao_estacao_trabalho ON korva_pcp.controle_parada_producao (estacao_trabalho, data_hora_final);
CREATE INDEX IF NOT EXISTS ix_categoria_parada_motivo_id_categoria_parada ON korva_pcp.categoria_parada_motivo (id_categoria_parada);

-- Terminal parameters: by company and terminal (also looked up by upper(estacao)).
CREATE INDEX IF NOT EXISTS ix_parametro_balanca_codigo_empresa_estacao ON korva_pcp.parametro_balanca (codigo_empresa, estacao);
CREATE INDEX IF NOT EXISTS ix_parametro_balanca_upper_estacao ON korva_pcp.parametro_balanca (upper(estacao));
CREATE INDEX IF NOT EXISTS ix_parametro_balanca_item_id_parametro_balanca ON korva_pcp.parametro_balanca_item (id_parametro_balanca);

-- Barcode layouts by code length and field.
CREATE INDEX IF NOT EXISTS ix_parametro_codigo_barras_campo_chave ON korva_pcp.parametro_codigo_barras (campo_chave);
CREATE INDEX IF NOT EXISTS ix_item_parametro_codigo_barras_id_parametro_codigo_barras ON korva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada);

-- Lots, families, technical sheets, GRF files.
CREATE INDEX IF NOT EXISTS ix_parametro_lote_codigo_empresa_numero_lote ON korva_pcp.parametro_lote (codigo_empresa, numero_lote);
CREATE INDEX IF NOT EXISTS ix_familia_lote_id_parametro_lote ON korva_pcp.familia_lote (id_parametro_lote);
CREATE INDEX IF NOT EXISTS ix_familia_materia_prima_codigo_material ON korva_pcp.familia_materia_prima (codigo_material);
CREATE INDEX IF NOT EXISTS ix_grupo_id_familia ON korva_pcp.grupo (id_familia);
CREATE INDEX IF NOT EXISTS ix_ficha_tecnica_item_sequencial_produto ON korva_pcp.ficha_tecnica_item (sequencial_produto);
CREATE INDEX IF NOT EXISTS ix_ficha_tecnica_item_codigo_material ON korva_pcp.ficha_tecnica_item (codigo_material);
CREATE INDEX IF NOT EXISTS ix_ficha_tecnica_item_sub_id_ficha_tecnica_item ON korva_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item);
CREATE INDEX IF NOT EXISTS ix_arquivos_grf_id_pacote_grf ON korva_pcp.arquivos_grf (id_pacote_grf);
CREATE INDEX IF NOT EXISTS ix_recepcao_item_rastreado_id_recepcao_produto ON korva_pcp.recepcao_item_rastreado (id_recepcao_produto);

------------------------------------------------------------------------------
-- Views
------------------------------------------------------------------------------

-- Current blocks of a box (blocks not yet released), with sector and reason,
-- and the two refusal texts the box read shows.
CREATE OR REPLACE VIEW korva_pcp.v_hist_bloqueio_lote_entrada AS
SELECT h.id_historico_bloqueio,
       h.id_lote_entrada,
       l.numero_caixa,
       l.id_pallet,
       h.codigo_setor,
       s.descricao AS descricao_setor,
       h.codigo_motivo,
       m.descricao AS descricao_motivo,
       h.data_bloqueio,
       h.usuario_bloqueio,
       'Operação não permitida! Esse produto foi bloqueado pelo Setor: '
           || coalesce(h.codigo_setor::text, '') || '-' || coalesce(s.descricao, '')
           || '! Pelo motivo: '
           || coalesce(h.codigo_motivo::text, '') || '-' || coalesce(m.descricao, '')
           || '! Verifique!' AS mensagem_erro,
       'Operação não permitida! Existem etiquetas bloqueadas pelo Setor: '
           || coalesce(h.codigo_setor::text, '') || '-' || coalesce(s.descricao, '')
           || '! Pelo motivo: '
           || coalesce(h.codigo_motivo::text, '') || '-' || coalesce(m.descricao, '')
           || ' dentro deste Pallet! Verifique!' AS mensagem_erro_pallet
  FROM korva_pcp.historico_bloqueio_lote_entrada h
  JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = h.id_lote_entrada
  LEFT JOIN korva_pcp.setor_bloqueio s ON s.codigo_setor = h.codigo_setor
  LEFT JOIN korva_pcp.motivo_bloqueio m ON m.codigo_motivo = h.codigo_motivo
 WHERE h.data_desbloqueio IS NULL;
COMMENT ON VIEW korva_pcp.v_hist_bloqueio_lote_entrada IS 'Bloqueios em vigor de cada caixa, com setor, motivo e as mensagens de recusa da leitura.';

------------------------------------------------------------------------------
-- Foreign keys from tables of 0002 to korva_pcp
------------------------------------------------------------------------------

DO $$
DECLARE
    k record;
BEGIN
    FOR k IN
        SELECT * FROM (VALUES
            ('korva_ven.produto', 'fk_produto_id_grupo',
             'FOREIGN KEY (id_grupo) REFERENCES korva_pcp.grupo (id_grupo)'),
            ('korva_ven.layout_exp_grf', 'fk_layout_exp_grf_id_pacote_grf',
             'FOREIGN KEY (id_pacote_grf) REFERENCES korva_pcp.pacote_grf (id_pacote_grf)')
        ) AS v (tabela, nome, definicao)
    LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_constraint
                        WHERE conrelid = k.tabela::regclass AND conname = k.nome) THEN
            EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %I %s', k.tabela, k.nome, k.definicao);
        END IF;
    END LOOP;
END
$$;
