<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
</context>
<context>
    <name>desossa</name>
    <message>
        <source>Porta de Comunicação parametrizada %1 não existe ou está indisponível.</source>
        <translation>The configured communication port %1 does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.</source>
        <translation>Unknown device.</translation>
    </message>
    <message>
        <source>Entre em contato com o suporte técnico!</source>
        <translation>Contact technical support!</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação %1</source>
        <translation>Could not open the communication port %1</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the scale is switched on and connected to the workstation!!</translation>
    </message>
</context>
<context>
    <name>desossa::BalancaEstacao</name>
    <message>
        <source>Balança desconectada (%1). Tentando reconectar...</source>
        <translation>Scale disconnected (%1). Trying to reconnect...</translation>
    </message>
</context>
<context>
    <name>desossa::CicloPesagemEstacao</name>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>Cannot open the Weighing! Raw Material Lot already closed! </translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! </source>
        <translation>Production Order %1 was not started by Production Control! </translation>
    </message>
</context>
<context>
    <name>desossa::ConfirmacaoPesagem</name>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>Operation not Allowed! Production Order already concluded! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>Operation not Allowed! Read the label before weighing! </translation>
    </message>
    <message>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>The traceability barcode must be read for the Reader/Scale entry form!</translation>
    </message>
    <message>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>The Reader/Scale entry form is needed to read a third party's composite product label!</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Informe a &quot;Forma de Entrada&quot; para continuar !</source>
        <translation>Choose the "Entry Form" to continue!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>Operation not Allowed! No pieces left! </translation>
    </message>
    <message>
        <source>Peso inválido! O peso tem mais de 3 casas decimais.</source>
        <translation>Invalid weight! The weight has more than 3 decimals.</translation>
    </message>
    <message>
        <source>Peso inválido! Informe um peso maior que zero.</source>
        <translation>Invalid weight! Enter a weight above zero.</translation>
    </message>
    <message>
        <source>É necessário informar o Lote!!!</source>
        <translation>The Lot must be entered!!!</translation>
    </message>
    <message>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lot does not exist or is not allowed for the user or Cattle Species. Check the Lot register!!!</translation>
    </message>
    <message>
        <source>Produto %1 não cadastrado!</source>
        <translation>Product %1 is not registered!</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 acima do peso máximo %2</source>
        <translation>Invalid Weight !!! %1 above the maximum weight %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 abaixo do peso mínimo %2</source>
        <translation>Invalid Weight !!! %1 below the minimum weight %2</translation>
    </message>
    <message>
        <source>Operação não Permitida! Ordem de Produção já encerrada! </source>
        <translation>Operation not Allowed! Production Order already closed! </translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>The product's tare cannot be below zero! Check the product's packaging, individual and collective!</translation>
    </message>
    <message>
        <source>A caixa %1 já foi consumida em outra pesagem!</source>
        <translation>Box %1 was already used by another weighing!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook-rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The reel tare cannot be less than zero!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Hindquarter family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the PA family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Forequarter family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source>O produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família %1!</source>
        <translation>Product not allowed because it does not belong to Family %1!</translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>This label was already shipped in the system!!</translation>
    </message>
    <message>
        <source>Produto não permitido!
O lote de matéria prima %1 da Ordem de Produção %2 está relacionado à recepção [%3] e este produto não foi recepcionado!</source>
        <translation>Product not allowed!
Raw material lot %1 of Production Order %2 is tied to reception [%3] and this product was not received!</translation>
    </message>
    <message>
        <source>A ordem de produção ou a caixa está sendo gravada em outro terminal! Aguarde e confirme novamente.</source>
        <translation>The production order or the box is being recorded on another terminal! Wait and confirm again.</translation>
    </message>
</context>
<context>
    <name>desossa::Consulta</name>
    <message>
        <source>O banco de dados recusou a instrução sem informar o motivo.</source>
        <translation>The database rejected the statement without giving a reason.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não está aberta.</source>
        <translation>The connection to the database is not open.</translation>
    </message>
</context>
<context>
    <name>desossa::DialogoCredenciais</name>
    <message>
        <source>O servidor não conferiu a senha deste usuário; peça ao administrador que exija senha (scram-sha-256) no pg_hba.conf.</source>
        <translation>The server did not check this user's password; ask the administrator to require a password (scram-sha-256) in pg_hba.conf.</translation>
    </message>
</context>
<context>
    <name>desossa::DialogoPortaSerial</name>
    <message>
        <source>Configuração da Porta Serial</source>
        <translation>Serial Port Settings</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Bits de dados:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Paridade:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Bits de parada:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Controle de fluxo:</source>
        <translation>Flow control:</translation>
    </message>
</context>
<context>
    <name>desossa::EntradaProdutoEstacao</name>
    <message>
        <source>O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!</source>
        <translation>Product %1 is not registered as Raw Material of PO %2! Please check!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!</source>
        <translation>This Product is not registered as Raw Material of PO %1! Please check!</translation>
    </message>
    <message>
        <source>Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!</source>
        <translation>This Product does not belong to Family %1 or is not the product selected in the Production Order!</translation>
    </message>
    <message>
        <source>O Produto %1 não pertence à Família %2</source>
        <translation>Product %1 does not belong to Family %2</translation>
    </message>
    <message>
        <source>Número de lote inválido: %1! Informe somente números.</source>
        <translation>Invalid lot number: %1! Enter digits only.</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>This Lot does not belong to Family %1!</translation>
    </message>
    <message>
        <source>Lote %1 não cadastrado!</source>
        <translation>Lot %1 is not registered!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not Allowed! There is more than one active PO for the Raw Material </translation>
    </message>
</context>
<context>
    <name>desossa::EnvioGraficos</name>
    <message>
        <source>Porta inválida! (</source>
        <translation>Invalid port! (</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo </source>
        <translation>SUCCESS: File </translation>
    </message>
    <message>
        <source> OK!</source>
        <translation> OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <source>FALHA: </source>
        <translation>FAILURE: </translation>
    </message>
    <message>
        <source>. Arquivo </source>
        <translation>. File </translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>desossa::ErroConexao</name>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a confirmação da gravação e foi restabelecida. Confira se a gravação foi concluída antes de repetir a operação.</source>
        <translation>The connection to the database was lost while the changes were being committed and has been re-established. Check whether the changes were saved before repeating the operation.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a confirmação da gravação e não pôde ser restabelecida: %1. Verifique a rede e confira se a gravação foi concluída antes de repetir a operação.</source>
        <translation>The connection to the database was lost while the changes were being committed and could not be re-established: %1. Check the network and whether the changes were saved before repeating the operation.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação.</source>
        <translation>The connection to the database was lost and has been re-established. Repeat the operation.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e não pôde ser restabelecida: %1. Verifique a rede e tente novamente.</source>
        <translation>The connection to the database was lost and could not be re-established: %1. Check the network and try again.</translation>
    </message>
    <message>
        <source>a conexão caiu de novo na mesma operação</source>
        <translation>the connection dropped again during the same operation</translation>
    </message>
    <message>
        <source>o servidor não aceitou a conexão</source>
        <translation>the server did not accept the connection</translation>
    </message>
    <message>
        <source>as definições da sessão não puderam ser aplicadas</source>
        <translation>the session settings could not be applied</translation>
    </message>
</context>
<context>
    <name>desossa::EstacaoPesagem</name>
    <message>
        <source>%1 ainda não está disponível.</source>
        <translation>%1 is not available yet.</translation>
    </message>
    <message>
        <source>O estorno de etiquetas</source>
        <translation>Label reversal</translation>
    </message>
    <message>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Deboning Entry - Barcode</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>A confirmação da pesagem ainda não está disponível.</source>
        <translation>Weighing confirmation is not available yet.</translation>
    </message>
    <message>
        <source>Deseja estornar a última pesagem?</source>
        <translation>Do you want to reverse the last weighing?</translation>
    </message>
    <message>
        <source>Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta gancheira.</source>
        <translation>This label is on hook rack %1. Every label of this hook rack will be reversed.</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>A última pesagem desta ordem foi alterada em outro terminal. Nada foi estornado.</source>
        <translation>The last weighing of this order was changed on another terminal. Nothing was reversed.</translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a empresa %1 !</source>
        <translation>The weighing cannot be started or undone! <byte value="xd"/>There is no active hanging-rail production order for company %1 !</translation>
    </message>
</context>
<context>
    <name>desossa::EstadoDispositivos</name>
    <message>
        <source>conectado</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>reconectando</source>
        <translation>reconnecting</translation>
    </message>
    <message>
        <source>ausente desde %1</source>
        <translation>away since %1</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e foi restabelecida.</source>
        <translation>The connection to the database was lost and has been re-established.</translation>
    </message>
</context>
<context>
    <name>desossa::EstornoEtiqueta</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>Label not Found!</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode!</translation>
    </message>
    <message>
        <source>A Etiqueta lida pertence à Gancheira %1.</source>
        <translation>The Label read belongs to Hook Rack %1.</translation>
    </message>
    <message>
        <source>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>To reverse, enter the Hook Rack label!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um código de rastreabilidade válido.</source>
        <translation>'%1' is not a valid traceability code.</translation>
    </message>
</context>
<context>
    <name>desossa::Etiquetas</name>
    <message>
        <source>Problemas ao abrir conexão com a porta </source>
        <translation>Problems opening the connection to port </translation>
    </message>
    <message>
        <source> da impressora !</source>
        <translation> of the printer !</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta </source>
        <translation>Problems opening port </translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!</source>
        <translation>The Label Layout must be set up in the Slaughter Destination register!!!</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!</source>
        <translation>The Label Layout must be set up in the Production Line register!!!</translation>
    </message>
    <message>
        <source>Layout Etiqueta (</source>
        <translation>Label Layout (</translation>
    </message>
    <message>
        <source>) não localizado. Por favor verifique.</source>
        <translation>) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo </source>
        <translation>The field </translation>
    </message>
    <message>
        <source> do Layout de Etiqueta (</source>
        <translation> of Label Layout (</translation>
    </message>
    <message>
        <source>) não existe no Comando SQL do layout.</source>
        <translation>) does not exist in the layout's SQL statement.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (</source>
        <translation>The SQL Statement field of Label Layout (</translation>
    </message>
    <message>
        <source>) está vazio. Por favor verifique.</source>
        <translation>) is empty. Please check.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (</source>
        <translation>Label not printed, weigh again.Layout (</translation>
    </message>
    <message>
        <source>) ! Parametros: </source>
        <translation>) ! Parameters: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parameters: </translation>
    </message>
    <message>
        <source>O campo Código ZPL </source>
        <translation>The ZPL Code field </translation>
    </message>
    <message>
        <source> do Layout Etiqueta (</source>
        <translation> of Label Layout (</translation>
    </message>
    <message>
        <source>Resolução de impressora (</source>
        <translation>Printer resolution (</translation>
    </message>
    <message>
        <source>) não prevista no Layout Etiqueta (</source>
        <translation>) not provided for in Label Layout (</translation>
    </message>
    <message>
        <source>). Por favor verifique.</source>
        <translation>). Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (</source>
        <translation>Parameter (</translation>
    </message>
    <message>
        <source>) informado no SQL do Layout de Etiqueta (</source>
        <translation>) given in the SQL of Label Layout (</translation>
    </message>
    <message>
        <source>) não previsto na Rotina de Impressão</source>
        <translation>) not provided for by the Printing Routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro </source>
        <translation>Attention Problems with parameter </translation>
    </message>
    <message>
        <source> com valor </source>
        <translation> with value </translation>
    </message>
    <message>
        <source> e tipo de dados </source>
        <translation> and data type </translation>
    </message>
</context>
<context>
    <name>desossa::ExigenciasDestino</name>
    <message>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>No Procedence allowed for this Production Order! Please check.</translation>
    </message>
    <message>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!
Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !
Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>The label read was not issued by a Quartering weighing!
The data needed to check the requirements of the destination of this P.O.'s Sales Order Items cannot be obtained!
This label cannot be read on this P.O.!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta carcaça pertence a um lote desclassificado para o Mercado de Destino %1!</source>
        <translation>Operation not allowed!
This carcass belongs to a lot disqualified for the Destination Market %1!</translation>
    </message>
    <message>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.
Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>The procedences of the Destination Market of this Production Order's Items are not set up.
Open the "Slaughter Destination" register and enter the allowed procedences!!!</translation>
    </message>
    <message>
        <source>O Mercado Destino &quot;%1&quot; - %2 da O.V. não permite carcaças habilitada para &quot;%3&quot; - %4</source>
        <translation>The Destination Market "%1" - %2 of the S.O. does not allow carcasses qualified for "%3" - %4</translation>
    </message>
    <message>
        <source>O Mercado Destino &quot;%1&quot; da O.V. não permite a Classificação Chile &quot;%2&quot;</source>
        <translation>The Destination Market "%1" of the S.O. does not allow the Chile Classification "%2"</translation>
    </message>
    <message>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>Operation not Allowed! The Slaughter Date of the Production Order must be entered on the "Raw Material Lot" tab.</translation>
    </message>
    <message>
        <source>A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). 
E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!</source>
        <translation>The slaughter date of the production order (%1) is not the carcass's slaughter date (%2). 
And the destination of the Sales Order demands that these dates be equal.!</translation>
    </message>
    <message>
        <source>PH não informado para esta Carcaça!
Data Abate: %1
Sequência: %2</source>
        <translation>pH not entered for this Carcass!
Slaughter Date: %1
Sequence: %2</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada por PH!
PH Carcaça = %1
PH Mercado Destino = %2 a %3</source>
        <translation>This carcass is not classified by pH!
Carcass pH = %1
Destination Market pH = %2 to %3</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>This carcass is not classified as "EX" - Exportable in the pH entry. 
And the destination of the Sales Order demands that the pH be checked.!!</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>This carcass is not classified as "EX" or "NR" - Exportable or Not Exportable in the pH entry. 
And the destination of the Sales Order demands that the pH be checked.!!</translation>
    </message>
    <message>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>The carcass belongs to a chamber that is NOT marked as matured in the pH entry!!</translation>
    </message>
    <message>
        <source>A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (%2) - %3 hora(s) -. 
E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>The maturation time - %1 hour(s) -  is longer than the interval between closing and opening the chamber (%2) - %3 hour(s) -. 
And the destination of the Sales Order demands that it be longer or equal.!!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1
Motivo(s) :%2</source>
        <translation>Operation not Allowed! The carcass was Disqualified for the Destination Market %1
Reason(s) :%2</translation>
    </message>
    <message>
        <source>Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê Cronologia de &quot;%3 à %4&quot;. 
O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>This carcass has an age(%1 - %2) not valid for the Sales Order Destination, which provides for an age of "%3 to %4". 
The destination of the Sales Order demands a valid age!!</translation>
    </message>
    <message>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é &quot;%1&quot; e não está permitida para esta Ordem de Produção! Procedências permitidas: (%2)!</source>
        <translation>This raw material cannot be entered: its procedence is "%1", which is not allowed for this Production Order! Allowed procedences: (%2)!</translation>
    </message>
</context>
<context>
    <name>desossa::ExportacaoArquivo</name>
    <message>
        <source>A pasta &quot;%1&quot; não existe. Por favor, verifique!</source>
        <translation>The folder "%1" does not exist. Please check!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma pasta. Informe o nome do arquivo.</source>
        <translation>"%1" is a folder. Enter the file name.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file "%1" could not be written: %2</translation>
    </message>
    <message>
        <source>a planilha não pôde ser criada</source>
        <translation>the spreadsheet could not be created</translation>
    </message>
    <message>
        <source>a folha não pôde ser criada</source>
        <translation>the sheet could not be created</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>The file entered already exists. <byte value="xd"/>
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error Generating File! Please check whether Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Completed ::.</translation>
    </message>
    <message>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>Export completed! <byte value="xd"/>
Do you want to view the spreadsheet?</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>Microsoft Excel or OpenOffice could not be started.<byte value="xd"/>
Check whether one of them is installed!</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
</context>
<context>
    <name>desossa::FormaEntradaEstacao</name>
    <message>
        <source>Terminal: </source>
        <translation>Terminal: </translation>
    </message>
    <message>
        <source>. É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale port must be set in Production Parameters!!</translation>
    </message>
    <message>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale IP must be set in Production Parameters!!</translation>
    </message>
    <message>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. The Reader port must be set in Production Parameters!!</translation>
    </message>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Waiting for Weighing</translation>
    </message>
</context>
<context>
    <name>desossa::LeitorBalanca</name>
    <message>
        <source>Porta de Comunicação parametrizada </source>
        <translation>Configured communication port </translation>
    </message>
    <message>
        <source> não existe ou está indisponível.</source>
        <translation> does not exist or is unavailable.</translation>
    </message>
</context>
<context>
    <name>desossa::LeituraEtiqueta</name>
    <message>
        <source>A caixa %1 já foi consumida em outra pesagem!</source>
        <translation>Box %1 was already used by another weighing!</translation>
    </message>
    <message>
        <source>A caixa %1 está sendo gravada em outro terminal! Aguarde e leia a etiqueta novamente.</source>
        <translation>Box %1 is being saved on another terminal! Wait and read the label again.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 está sendo gravada em outro terminal! Aguarde e leia a etiqueta novamente.</source>
        <translation>Production order %1 is being saved on another terminal! Wait and read the label again.</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!</source>
        <translation>Operation not allowed! Product past its expiry date (%1) on this pallet! Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (%1)! Verifique!</source>
        <translation>Operation not allowed! Product past its expiry date (%1)! Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>Operation not allowed! This product was blocked by the production block process within this pallet! Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>Operation not allowed! The product is not set up to move production by label!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>Operation not allowed! This label comes from a "Return" still open! The return must be finished before this label can leave!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>Operation not allowed! The label read has no tracking given !</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( %1 ) !</source>
        <translation>Operation not allowed! The order's tracking differs from the tracking of the label read ( %1 ) !</translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>Label not found in stock!</translation>
    </message>
    <message>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!</source>
        <translation>Label reading is turned off in production order (%1) for this raw material!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! </source>
        <translation>Production Order %1 was not started by Production Control! </translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>Cannot open the Weighing! Raw Material Lot already closed! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>The entry form Reader is needed to read a hook rack label! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>The entry form Reader and Scale is needed to read products grouped by lot! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: &quot;%1&quot;.</source>
        <translation>Operation not allowed! The label is in the returns warehouse: "%1".</translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> Quality Control must be finished to transfer this label to the Production warehouse!</translation>
    </message>
    <message>
        <source>Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2</source>
        <translation>The label does not belong to the selected product! Label of product %1 - %2</translation>
    </message>
    <message>
        <source>Etiqueta Inválida!</source>
        <translation>Invalid label!</translation>
    </message>
    <message>
        <source>Operação não permitida.<byte value="xd"/> A Etiqueta lida pertence à Gancheira %1 !</source>
        <translation>Operation not allowed.<byte value="xd"/> The label read belongs to hook rack %1 !</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>Invalid barcode!</translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>This quartering label can only be read in the Reader/Scale option!</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF %1!</source>
        <translation>SIF %1 may not be recorded!</translation>
    </message>
    <message>
        <source>O lote de Matéria-Prima %1, da Ordem de Produção %2 pertence ao SIF %3!</source>
        <translation>Raw-material lot %1 of production order %2 belongs to SIF %3!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>Label does not exist!</translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>Label already read in deboning!</translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) </source>
        <translation>This label has physical reception entry (%1) and the raw material given is tied to ( %2) </translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) </source>
        <translation>This label has no physical reception entry and the raw material is tied to reception ( %1) </translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Attention, the product weight cannot be zero or less! Check!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>This product is not a raw material of any active order! Check!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>Operation not allowed! The label's piece count exceeds the maximum set in the production parameters.</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>Slaughter date read (%1) differs from the raw material of the order!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>Invalid label!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>Operation not allowed!<byte value="xd"/>No quartering was made for this label!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>Operation not allowed!<byte value="xd"/>To read a traceability label the entry form must be "Reader and Scale"!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!<byte value="xd"/>CodBar deve ter 16 posições!</source>
        <translation>Invalid barcode!<byte value="xd"/>The code must have 16 characters!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (%1) Inválida!</source>
        <translation>Barcode with invalid origin (%1)!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (%1) Inválida!</source>
        <translation>Barcode with invalid side (%1)!</translation>
    </message>
    <message>
        <source>Registro Abate(%1) Inválido!</source>
        <translation>Invalid slaughter record (%1)!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>The label was already read!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>Label already read!</translation>
    </message>
    <message>
        <source>Registro Abate (%1) não encontrado!</source>
        <translation>Slaughter record (%1) not found!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>The carcass weighing of this label was not found!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Esta etiqueta pertence ao abate de &quot;%1&quot;, diferente da data de abate informada no lote &quot;%2&quot;!</source>
        <translation>Operation not allowed!<byte value="xd"/>This label belongs to the slaughter of "%1", not the slaughter date of the lot "%2"!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as %1 etiquetas informadas na Gancheira!</source>
        <translation>All %1 labels given for the hook rack were already read!</translation>
    </message>
    <message>
        <source>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>Weigh the product or raise the hook rack's piece count.</translation>
    </message>
    <message>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>Hook rack label not found in the system! </translation>
    </message>
    <message>
        <source>Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! </source>
        <translation>The hook rack label was already dismantled on %1 by user %2! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>The entry form Reader is needed to read a pallet! </translation>
    </message>
    <message>
        <source>O(s) Produto(s) %1 não pertence à Família %2</source>
        <translation>Product(s) %1 do not belong to family %2</translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!</source>
        <translation>Pallet %1 was not found, check whether it was dismantled!</translation>
    </message>
    <message>
        <source>O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3! Verifique!</source>
        <translation>Lot (%1) sequence ( %2 ) of this product is not a raw material of order %3! Check!</translation>
    </message>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>Pallet not found!</translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>There are no more labels to read in this P.O. Please check!</translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>The weight must be greater than zero!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>The weight of the label read is less than the weight of the weighing!</translation>
    </message>
    <message>
        <source>Falha na geração da nova pesagem!</source>
        <translation>The new weighing could not be generated!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>Attention! The product must be entered. </translation>
    </message>
</context>
<context>
    <name>desossa::MapaPortas</name>
    <message>
        <source>A porta &quot;%1&quot; não está configurada nesta estação (portas.ini).</source>
        <translation>The port "%1" is not configured on this workstation (portas.ini).</translation>
    </message>
</context>
<context>
    <name>desossa::ModeloOrdensPainel</name>
    <message>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Descrição OP</source>
        <translation>P.O. Description</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Realizada</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>desossa::ModuloDesossa</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from this computer's.</translation>
    </message>
</context>
<context>
    <name>desossa::PainelEspecie</name>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
</context>
<context>
    <name>desossa::PainelProdutoLote</name>
    <message>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Product &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lot&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <source>Pesquisar produto (F3)</source>
        <translation>Search product (F3)</translation>
    </message>
    <message>
        <source>Pesquisar lote (F3)</source>
        <translation>Search lot (F3)</translation>
    </message>
</context>
<context>
    <name>desossa::PainelTaras</name>
    <message>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Varas</source>
        <translation>Rods</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Total Tara</source>
        <translation>Total Tare</translation>
    </message>
    <message>
        <source>Tara Carretilha</source>
        <translation>Reel Tare</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Hook-rack Tare</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Balancer</translation>
    </message>
</context>
<context>
    <name>desossa::PainelUltimaEtiqueta</name>
    <message>
        <source>Última etiqueta impressa</source>
        <translation>Last printed label</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta impressa nesta estação.</source>
        <translation>No label printed on this station.</translation>
    </message>
    <message>
        <source>A última etiqueta impressa não tem o que mostrar.</source>
        <translation>The last printed label has nothing to show.</translation>
    </message>
    <message>
        <source>Caixa %1 — %2 — porta %3</source>
        <translation>Box %1 — %2 — port %3</translation>
    </message>
</context>
<context>
    <name>desossa::PesagemRetorno</name>
    <message>
        <source>Etiqueta inválida, ou não Efetuada a Entrada na Desossa!</source>
        <translation>Invalid Label, or Deboning Entry not Done!</translation>
    </message>
    <message>
        <source>Não foi encontrada a Ordem de Produção para a Etiqueta Lida!</source>
        <translation>The Production Order for the Label Read was not found!</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <source>A Ordem de Produção </source>
        <translation>The Production Order </translation>
    </message>
    <message>
        <source> Linha: </source>
        <translation> Line: </translation>
    </message>
    <message>
        <source> Data: </source>
        <translation> Date: </translation>
    </message>
    <message>
        <source> , não esta ativa no Controle de Produção!</source>
        <translation> , is not active in Production Control!</translation>
    </message>
    <message>
        <source>Valor Tara (</source>
        <translation>Tare Value (</translation>
    </message>
    <message>
        <source>) não pode ser menor que zero!</source>
        <translation>) cannot be less than zero!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras!</source>
        <translation>The Barcode must be entered!</translation>
    </message>
    <message>
        <source>É necessário informar o Código do Produto!</source>
        <translation>The Product Code must be entered!</translation>
    </message>
    <message>
        <source>Peso Zerado(0)!</source>
        <translation>Zero Weight(0)!</translation>
    </message>
    <message>
        <source>Peso Inválido!!</source>
        <translation>Invalid Weight!!</translation>
    </message>
    <message>
        <source>Atenção! O Peso da Etiqueta Lida: </source>
        <translation>Attention! The Weight of the Label Read: </translation>
    </message>
    <message>
        <source> é Menor que o Peso de Retorno: </source>
        <translation> is Less than the Return Weight: </translation>
    </message>
    <message>
        <source>Não foi possível gerar o número da caixa.</source>
        <translation>The box number could not be generated.</translation>
    </message>
    <message>
        <source>Linha de produção %1 não encontrada.</source>
        <translation>Production line %1 not found.</translation>
    </message>
    <message>
        <source>Etiqueta : </source>
        <translation>Label : </translation>
    </message>
    <message>
        <source>. Peso Liquido: </source>
        <translation>. Net Weight: </translation>
    </message>
    <message>
        <source>, Gravada com Sucesso</source>
        <translation>, Saved Successfully</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>Label Number does not exist or was not read at the Slaughter Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Etiqueta já foi baixada no estoque!</source>
        <translation>Operation not allowed! This Label was already written off the stock!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!</source>
        <translation>Operation not allowed! This Label was Cancelled or Used at the Deboning Entry!</translation>
    </message>
    <message>
        <source>Estorno realizado com sucesso!</source>
        <translation>Reversal done successfully!</translation>
    </message>
</context>
<context>
    <name>desossa::PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
</context>
<context>
    <name>desossa::PintorRelatorio</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>The report could not be started.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>The report could not be finished.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>A new page of the report could not be started.</translation>
    </message>
</context>
<context>
    <name>desossa::RelatorioPesagemDesossa</name>
    <message>
        <source>Resumo de Pesagem para Desossa - Analítico</source>
        <translation>Deboning Weighing Summary - Analytic</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa - Sintético</source>
        <translation>Deboning Weighing Summary - Synthetic</translation>
    </message>
    <message>
        <source>Ordem de Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Procedência:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Total Estimado:</source>
        <translation>Estimated Total:</translation>
    </message>
    <message>
        <source>N. Certificado:</source>
        <translation>Certificate No.:</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos</source>
        <translation>Korva - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Qualidade:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total do Produto: </source>
        <translation>Product Total: </translation>
    </message>
    <message>
        <source>Tara Média</source>
        <translation>Average Tare</translation>
    </message>
    <message>
        <source>Total Produto:</source>
        <translation>Product Total:</translation>
    </message>
    <message>
        <source>Total da Espécie: </source>
        <translation>Species Total: </translation>
    </message>
    <message>
        <source>Total Espécie:</source>
        <translation>Species Total:</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Grand Total:</translation>
    </message>
</context>
<context>
    <name>desossa::RenderizadorZpl</name>
    <message>
        <source>formato do gráfico não suportado</source>
        <translation>graphic format not supported</translation>
    </message>
    <message>
        <source>gráfico não carregado</source>
        <translation>graphic not loaded</translation>
    </message>
</context>
<context>
    <name>desossa::RotinasPeriferico</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada %1 não existe ou está indisponível.</source>
        <translation>The configured communication port %1 does not exist or is unavailable.</translation>
    </message>
</context>
<context>
    <name>desossa::TCF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes da Pesagem da Carcaça</source>
        <translation>Carcass Weighing Details</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ControleParadaProducao</name>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Production Stop Control</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Workstation Stopped</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Log off</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Log off the application</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Stopped since</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>ATTENTION! There is no active Production Order.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>Error inserting the Stop!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>ATTENTION! The reason for the stop is required!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>Error saving the reason for the stop!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>Confirm logging off the application?</translation>
    </message>
</context>
<context>
    <name>desossa::TF_DetailGrid5</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação. Procure o administrador do sistema.</source>
        <translation>User not allowed to perform this operation. Contact the system administrator.</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Novo registro</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava o registro</source>
        <translation>Saves the record</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ocorreu um erro sem descrição.</source>
        <translation>An error occurred without a description.</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Impressao2Via</name>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Impressão Segunda Via </source>
        <translation>Second Copy Printing </translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>Label Number does not exist or was already shipped!</translation>
    </message>
    <message>
        <source>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>If the label was shipped, use the reprint.</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>2nd Copy Reason not Found!</translation>
    </message>
    <message>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>The reason for the label's 2nd Copy is required!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The print port has not been selected!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with files must be selected!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>desossa::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <source>Login para Liberação</source>
        <translation>Release Login</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the User's name and Password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Mensagem</name>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Número Caixa:</source>
        <translation>Box Number:</translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation>Gross Weight:</translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation>Tare:</translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation>Net Weight:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ok &lt;F5&gt;</source>
        <translation>&amp;Ok &lt;F5&gt;</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>desossa::TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>desossa::TF_MensagensPesagemDesossa</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Liberação para Aceitar o Peso</source>
        <translation>Release to Accept the Weight</translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>Fecha a Janela</source>
        <translation>Closes the Window</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossa</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Production Entry</translation>
    </message>
    <message>
        <source>I&amp;niciar</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Encerrar Ordem</source>
        <translation>Close Order</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Production Entry Details</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Iniciada</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Nenhum &quot;Local de Produção&quot; cadastrado para o usuário %1.
 Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation>No "Production Location" registered for user %1.
 Enter the Production Location in the Parameters to continue!</translation>
    </message>
    <message>
        <source>Data ordem não pode ser maior que a atual !</source>
        <translation>The order date cannot be later than today!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. </source>
        <translation>Operation not allowed! This Production Order was not started by Production Control. </translation>
    </message>
    <message>
        <source>O relatório de pesagem da desossa ainda não está disponível.</source>
        <translation>The deboning weighing report is not available yet.</translation>
    </message>
    <message>
        <source>Ordem Já Encerrada ou Finalizada Automaticamente!</source>
        <translation>Order already closed or finished automatically!</translation>
    </message>
    <message>
        <source>Deseja desativar a Entrada da Produção da O.P. %1 ? </source>
        <translation>Deactivate the production entry of P.O. %1? </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>A OP %1 pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é necessário atualizar a tela.</source>
        <translation>P.O. %1 may have been changed by another program and its status is not correct! To continue, the screen must be refreshed.</translation>
    </message>
    <message>
        <source>Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!</source>
        <translation>Attention! P. O. %1 is not started. Please check!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaDetalhe</name>
    <message>
        <source>O retorno de matéria-prima ainda não está disponível.</source>
        <translation>Raw material return is not available yet.</translation>
    </message>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Production Entry Details</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Return Raw Material</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Forma Entrada</source>
        <translation>Entry Form</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Leitor e Balança</source>
        <translation>Reader and Scale</translation>
    </message>
    <message>
        <source>F5 - &amp;Confirma</source>
        <translation>F5 - &amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Automatic Weighing</translation>
    </message>
    <message>
        <source>Pesagem Manual</source>
        <translation>Manual Weighing</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Aguardando Pesagem ...</source>
        <translation>Waiting for Weighing ...</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Storage Address</translation>
    </message>
    <message>
        <source>Mensagem de Leitura</source>
        <translation>Reading Message</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir</source>
        <translation>F1-&amp;Open</translation>
    </message>
    <message>
        <source>F2-P&amp;roduto</source>
        <translation>F2-P&amp;roduct</translation>
    </message>
    <message>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Species</translation>
    </message>
    <message>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Typing</translation>
    </message>
    <message>
        <source>F6-&amp;Qual.</source>
        <translation>F6-&amp;Qual.</translation>
    </message>
    <message>
        <source>F7-Pe&amp;so</source>
        <translation>F7-&amp;Weight</translation>
    </message>
    <message>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Hook Rack</translation>
    </message>
    <message>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tare</translation>
    </message>
    <message>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Last</translation>
    </message>
    <message>
        <source>Alt+F10-Et&amp;iq.</source>
        <translation>Alt+F10-&amp;Label</translation>
    </message>
    <message>
        <source>F11-&amp;Lote</source>
        <translation>F11-L&amp;ot</translation>
    </message>
    <message>
        <source>Inicia Leitura de Pesos da Balança</source>
        <translation>Starts reading weights from the Scale</translation>
    </message>
    <message>
        <source>Estorna última Pesagem</source>
        <translation>Reverses the last Weighing</translation>
    </message>
    <message>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Stop</translation>
    </message>
    <message>
        <source>Parar Produção</source>
        <translation>Stop Production</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Traceability Label</translation>
    </message>
    <message>
        <source>Estável</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar</source>
        <translation>F1-&amp;Close</translation>
    </message>
    <message>
        <source>Etiqueta Reprocesso</source>
        <translation>Reprocessing Label</translation>
    </message>
    <message>
        <source>Última e&amp;tiqueta</source>
        <translation>Last &amp;label</translation>
    </message>
    <message>
        <source>A etiqueta foi alterada em outro terminal. Nada foi estornado.</source>
        <translation>The label was changed on another terminal. Nothing was reversed.</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Entry Form</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>Hook Rack Label not found in this Weighing!</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Settings</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <source>Etiqueta Manual</source>
        <translation>Manual Label</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!</source>
        <translation>%1 labels were read, but the hook rack was given %2 pieces!</translation>
    </message>
    <message>
        <source>Cancele a operação ou complete a leitura!</source>
        <translation>Cancel the operation or finish reading!</translation>
    </message>
    <message>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>Confirm with "OK" or cancel with "Cancela" to leave this screen!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaRetorno</name>
    <message>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Raw Material Return Weighing</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-Clo&amp;se Weighing</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Open Weighing</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;R&amp;eversal</translation>
    </message>
    <message>
        <source>F10-2ª Via</source>
        <translation>F10-2nd Copy</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Label:</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirm</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tare &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Número Caixa</source>
        <translation>Box Number</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Peso Retornado</source>
        <translation>Weight Returned</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>ATTENTION! There are no weighings for this operation.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>User not allowed to print label second copies! Check the permissions in the employee register!</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Produto não Localizado!</source>
        <translation>Product not Found!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The Product Must Be Entered!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Weighing Reversal</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Last Weighing</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Label</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Peças Etiqueta:</source>
        <translation>Label Pieces:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>Label Number does not exist or was not read at the Slaughter Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>Operation not allowed! Label not entered!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesquisaGlobal</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Terminado por</source>
        <translation>Ends with</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesquisaGlobal5</name>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, "Active" or "Inactive"!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Print Port</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirm the Print Port</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The print port has not been selected!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Preview</name>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Print_Form5</name>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>desossa::TF_QuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>desossa::TF_RelatorioExportar</name>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Planilhas do Excel (*.xlsx)</source>
        <translation>Excel spreadsheets (*.xlsx)</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>The path to save the file was not entered. Please check!</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>desossa::TF_RelatorioPesagemDesossa</name>
    <message>
        <source>Não há nada a ser impresso!!!</source>
        <translation>There is nothing to print!!!</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Tara (kg)</source>
        <translation>Tare (kg)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa</source>
        <translation>Deboning Weighing Summary</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>Expor&amp;t</translation>
    </message>
    <message>
        <source>Tipo de Impressão do Relatório</source>
        <translation>Report Print Type</translation>
    </message>
    <message>
        <source>&amp;Analítico</source>
        <translation>&amp;Analytic</translation>
    </message>
    <message>
        <source>&amp;Sintético (Resumo)</source>
        <translation>S&amp;ynthetic (Summary)</translation>
    </message>
    <message>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Break by Carcass Quality</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>desossa::TF_VerificaSenha</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Type the user name and password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
</context>
<context>
    <name>desossa::TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>desossa::TGeraEtiquetaTesteira</name>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! </source>
        <translation>Problems generating the label! </translation>
    </message>
    <message>
        <source>Layout Etiqueta (</source>
        <translation>Label Layout (</translation>
    </message>
    <message>
        <source>) não localizado. Por favor verifique.</source>
        <translation>) not found. Please check.</translation>
    </message>
    <message>
        <source>Etiquetas : 1 de </source>
        <translation>Labels : 1 of </translation>
    </message>
    <message>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>The reason for the label's 2nd Copy is required!</translation>
    </message>
    <message>
        <source>Etiquetas Impressas: </source>
        <translation>Labels Printed: </translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
</context>
<context>
    <name>desossa::TabelaEdicao</name>
    <message>
        <source>Tabela fechada.</source>
        <translation>Table closed.</translation>
    </message>
    <message>
        <source>Não há registro para alterar.</source>
        <translation>No record to modify.</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot; não encontrado.</source>
        <translation>Field "%1" not found.</translation>
    </message>
    <message>
        <source>Gravação não prevista para esta tabela.</source>
        <translation>Saving is not set up for this table.</translation>
    </message>
</context>
<context>
    <name>desossa::TarasEstacao</name>
    <message>
        <source>Quantidade de varas inválida! Informe um número inteiro de 0 a %1.</source>
        <translation>Invalid rod count! Enter a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!
Termine esse processo para poder alterar a gancheira!</source>
        <translation>Traceability label reading is in progress!
Finish it before changing the hook rack!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>The hook-rack tare was fixed in the parameters at the current value for the product entered!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>The hook-rack tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook-rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira inválido! Informe um peso de 0 a %1 kg.</source>
        <translation>Invalid hook-rack tare! Enter a weight from 0 to %1 kg.</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>The reel tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The reel tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha inválido! Informe um peso de 0 a %1 kg.</source>
        <translation>Invalid reel tare! Enter a weight from 0 to %1 kg.</translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>The product has no balancer tare registered!</translation>
    </message>
</context>
<context>
    <name>desossa::ValidacaoEtiquetaTesteira</name>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; </source>
        <translation>The Factory Code must be set in the Production Lines register! Line code =&gt; </translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!</source>
        <translation>Production Order not entered!</translation>
    </message>
    <message>
        <source>É necessário Informar!</source>
        <translation>It must be entered!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>Enter the Lot!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>Enter the Product!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>Enter the Number of Pieces!</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>Invalid tare, it cannot be negative!</translation>
    </message>
    <message>
        <source>Peso inválido!</source>
        <translation>Invalid weight!</translation>
    </message>
    <message>
        <source>Peso 0(zerado)!</source>
        <translation>Weight 0(zero)!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!</source>
        <translation>Quantity below the minimum required for each box!</translation>
    </message>
    <message>
        <source>( Mínimo: </source>
        <translation>( Minimum: </translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: </source>
        <translation>Quantity above the maximum allowed for each box! ( Maximum: </translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>Item Paused!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>Item already finished!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto </source>
        <translation>Operation not allowed! There is already a manual production entry for product </translation>
    </message>
    <message>
        <source> e OP </source>
        <translation> and PO </translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <source>Deve estar entre </source>
        <translation>Must be between </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Data de Produção(</source>
        <translation>Production Date(</translation>
    </message>
    <message>
        <source>) inválida!!</source>
        <translation>) invalid!!</translation>
    </message>
    <message>
        <source>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é </source>
        <translation>The latest date allowed by the Materials parameters (parameter "Dias Futuro Estoque") is </translation>
    </message>
    <message>
        <source>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Change the parameter or the production date of the Production Order.</translation>
    </message>
    <message>
        <source>Data de Validade(</source>
        <translation>Expiry Date(</translation>
    </message>
    <message>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>The raw-material return weight exceeded the item scheduled in the PO!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production Order not Started by Production Control!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!</source>
        <translation>Yield enabled!!!</translation>
    </message>
    <message>
        <source>Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source> não possui &quot;parâmetro de rendimento&quot; cadastrado.</source>
        <translation> has no "yield parameter" registered.</translation>
    </message>
    <message>
        <source>Processo abortado!</source>
        <translation>Process aborted!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: </source>
        <translation>Attention! Insufficient balance to produce! Quantity received: </translation>
    </message>
    <message>
        <source> Kg, Quantidade Produzida </source>
        <translation> Kg, Quantity Produced </translation>
    </message>
    <message>
        <source> Kg. Ordem de Recebimento </source>
        <translation> Kg. Receiving Order </translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source> ID. Rastreio: </source>
        <translation> Trace ID: </translation>
    </message>
    <message>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos </source>
        <translation>Attention! There is no balance for the Stock Return. This operation needs at least </translation>
    </message>
    <message>
        <source>Kg lançados na Entrada da Produção !</source>
        <translation>Kg entered in the Production Input !</translation>
    </message>
</context>
<context>
    <name>desossa::VisorEtiqueta</name>
    <message>
        <source>Não desenhado: %1</source>
        <translation>Not drawn: %1</translation>
    </message>
</context>
</TS>
