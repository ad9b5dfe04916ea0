<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es Necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de Envío concluido con fallas, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de Envío concluido!</translation>
    </message>
</context>
<context>
    <name>desossa</name>
    <message>
        <source>Porta de Comunicação parametrizada %1 não existe ou está indisponível.</source>
        <translation>El puerto de comunicación configurado %1 no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.</source>
        <translation>Dispositivo desconocido.</translation>
    </message>
    <message>
        <source>Entre em contato com o suporte técnico!</source>
        <translation>¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação %1</source>
        <translation>No fue posible abrir el puerto de comunicación %1</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no localizada! ¡¡Verifique que la balanza esté encendida y conectada a la estación de trabajo!!</translation>
    </message>
</context>
<context>
    <name>desossa::BalancaEstacao</name>
    <message>
        <source>Balança desconectada (%1). Tentando reconectar...</source>
        <translation>Balanza desconectada (%1). Intentando reconectar...</translation>
    </message>
</context>
<context>
    <name>desossa::CicloPesagemEstacao</name>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! </source>
        <translation>¡La Orden de Producción %1 no fue iniciada por el Control de Producción! </translation>
    </message>
</context>
<context>
    <name>desossa::ConfirmacaoPesagem</name>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problemas al confirmar el proceso. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es Necesario abrir el pesaje! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>¡Operación no Permitida! ¡Orden de Producción ya concluida! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>¡Operación no Permitida! ¡Lea la etiqueta antes de realizar el pesaje! </translation>
    </message>
    <message>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>¡Es necesario informar el código de barras de trazabilidad para la forma de entrada Lector/Balanza!</translation>
    </message>
    <message>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>¡Es necesario informar la forma de entrada Lector/Balanza para leer una etiqueta de tercero con producto compuesto!</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Informe a &quot;Forma de Entrada&quot; para continuar !</source>
        <translation>¡Informe la "Forma de Entrada" para continuar!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>¡Operación no Permitida! ¡Cantidad de piezas agotada! </translation>
    </message>
    <message>
        <source>Peso inválido! O peso tem mais de 3 casas decimais.</source>
        <translation>¡Peso inválido! El peso tiene más de 3 decimales.</translation>
    </message>
    <message>
        <source>Peso inválido! Informe um peso maior que zero.</source>
        <translation>¡Peso inválido! Informe un peso mayor que cero.</translation>
    </message>
    <message>
        <source>É necessário informar o Lote!!!</source>
        <translation>¡¡¡Es necesario informar el Lote!!!</translation>
    </message>
    <message>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lote inexistente o no permitido para el usuario o Especie de Ganado. ¡¡¡Verifique el Registro de Lote!!!</translation>
    </message>
    <message>
        <source>Produto %1 não cadastrado!</source>
        <translation>¡Producto %1 no registrado!</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 acima do peso máximo %2</source>
        <translation>¡¡¡Peso Inválido!!! %1 encima del peso máximo %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 abaixo do peso mínimo %2</source>
        <translation>¡¡¡Peso Inválido!!! %1 debajo del peso mínimo %2</translation>
    </message>
    <message>
        <source>Operação não Permitida! Ordem de Produção já encerrada! </source>
        <translation>¡Operación no Permitida! ¡Orden de Producción ya cerrada! </translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>¡El valor de la tara del producto no puede ser menor que cero! ¡Verifique en el registro del producto los embalajes registrados, embalaje individual y colectivo!</translation>
    </message>
    <message>
        <source>A caixa %1 já foi consumida em outra pesagem!</source>
        <translation>¡La caja %1 ya fue consumida en otro pesaje!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara del gancho no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara de la carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia del Trasero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia de la PA!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia del Delantero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source>O produto </source>
        <translation>El producto </translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família %1!</source>
        <translation>¡Producto no permitido porque no pertenece a la Familia %1!</translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>¡¡Esta etiqueta ya fue expedida en el sistema!!</translation>
    </message>
    <message>
        <source>Produto não permitido!
O lote de matéria prima %1 da Ordem de Produção %2 está relacionado à recepção [%3] e este produto não foi recepcionado!</source>
        <translation>¡Producto no permitido!
El lote de materia prima %1 de la Orden de Producción %2 está relacionado a la recepción [%3] y este producto no fue recibido!</translation>
    </message>
    <message>
        <source>A ordem de produção ou a caixa está sendo gravada em outro terminal! Aguarde e confirme novamente.</source>
        <translation>¡La orden de producción o la caja se está grabando en otro terminal! Espere y confirme nuevamente.</translation>
    </message>
</context>
<context>
    <name>desossa::Consulta</name>
    <message>
        <source>O banco de dados recusou a instrução sem informar o motivo.</source>
        <translation>La base de datos rechazó la instrucción sin informar el motivo.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não está aberta.</source>
        <translation>La conexión con la base de datos no está abierta.</translation>
    </message>
</context>
<context>
    <name>desossa::DialogoCredenciais</name>
    <message>
        <source>O servidor não conferiu a senha deste usuário; peça ao administrador que exija senha (scram-sha-256) no pg_hba.conf.</source>
        <translation>El servidor no comprobó la contraseña de este usuario; pida al administrador que exija contraseña (scram-sha-256) en pg_hba.conf.</translation>
    </message>
</context>
<context>
    <name>desossa::DialogoPortaSerial</name>
    <message>
        <source>Configuração da Porta Serial</source>
        <translation>Configuración del Puerto Serie</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Bits de dados:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Paridade:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Bits de parada:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Controle de fluxo:</source>
        <translation>Control de flujo:</translation>
    </message>
</context>
<context>
    <name>desossa::EntradaProdutoEstacao</name>
    <message>
        <source>O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!</source>
        <translation>¡El Producto %1 no está registrado como Materia Prima en la OP %2! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima en la OP %1! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!</source>
        <translation>¡Este Producto no pertenece a la Familia %1 o no es el producto seleccionado en la Orden de Producción!</translation>
    </message>
    <message>
        <source>O Produto %1 não pertence à Família %2</source>
        <translation>El Producto %1 no pertenece a la Familia %2</translation>
    </message>
    <message>
        <source>Número de lote inválido: %1! Informe somente números.</source>
        <translation>¡Número de lote inválido: %1! Informe solamente números.</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>¡Este Lote no pertenece a la Familia %1!</translation>
    </message>
    <message>
        <source>Lote %1 não cadastrado!</source>
        <translation>¡Lote %1 no registrado!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no Permitida! Existe más de una OP Activa para la Materia Prima </translation>
    </message>
</context>
<context>
    <name>desossa::EnvioGraficos</name>
    <message>
        <source>Porta inválida! (</source>
        <translation>¡Puerta inválida! (</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo </source>
        <translation>ÉXITO: Archivo </translation>
    </message>
    <message>
        <source> OK!</source>
        <translation> OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <source>FALHA: </source>
        <translation>FALLA: </translation>
    </message>
    <message>
        <source>. Arquivo </source>
        <translation>. Archivo </translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
</context>
<context>
    <name>desossa::ErroConexao</name>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a confirmação da gravação e foi restabelecida. Confira se a gravação foi concluída antes de repetir a operação.</source>
        <translation>Se perdió la conexión con la base de datos durante la confirmación de la grabación y se restableció. Verifique si la grabación se completó antes de repetir la operación.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a confirmação da gravação e não pôde ser restabelecida: %1. Verifique a rede e confira se a gravação foi concluída antes de repetir a operação.</source>
        <translation>Se perdió la conexión con la base de datos durante la confirmación de la grabación y no se pudo restablecer: %1. Verifique la red y si la grabación se completó antes de repetir la operación.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação.</source>
        <translation>Se perdió la conexión con la base de datos y se restableció. Repita la operación.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e não pôde ser restabelecida: %1. Verifique a rede e tente novamente.</source>
        <translation>Se perdió la conexión con la base de datos y no se pudo restablecer: %1. Verifique la red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>a conexão caiu de novo na mesma operação</source>
        <translation>la conexión se cayó de nuevo en la misma operación</translation>
    </message>
    <message>
        <source>o servidor não aceitou a conexão</source>
        <translation>el servidor no aceptó la conexión</translation>
    </message>
    <message>
        <source>as definições da sessão não puderam ser aplicadas</source>
        <translation>no se pudieron aplicar los ajustes de la sesión</translation>
    </message>
</context>
<context>
    <name>desossa::EstacaoPesagem</name>
    <message>
        <source>%1 ainda não está disponível.</source>
        <translation>%1 aún no está disponible.</translation>
    </message>
    <message>
        <source>O estorno de etiquetas</source>
        <translation>La anulación de etiquetas</translation>
    </message>
    <message>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Entrada del Deshuese - Código de Barras</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
    <message>
        <source>A confirmação da pesagem ainda não está disponível.</source>
        <translation>La confirmación del pesaje aún no está disponible.</translation>
    </message>
    <message>
        <source>Deseja estornar a última pesagem?</source>
        <translation>¿Desea anular el último pesaje?</translation>
    </message>
    <message>
        <source>Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta gancheira.</source>
        <translation>Esta etiqueta está en el gancho %1. Se anularán todas las etiquetas de este gancho.</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>A última pesagem desta ordem foi alterada em outro terminal. Nada foi estornado.</source>
        <translation>El último pesaje de esta orden fue modificado en otro terminal. No se anuló nada.</translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a empresa %1 !</source>
        <translation>¡No es posible iniciar/anular el pesaje! <byte value="xd"/>No existe Orden de Producción Tendal activa para la empresa %1 !</translation>
    </message>
</context>
<context>
    <name>desossa::EstadoDispositivos</name>
    <message>
        <source>conectado</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>reconectando</source>
        <translation>reconectando</translation>
    </message>
    <message>
        <source>ausente desde %1</source>
        <translation>ausente desde %1</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e foi restabelecida.</source>
        <translation>Se perdió la conexión con la base de datos y se restableció.</translation>
    </message>
</context>
<context>
    <name>desossa::EstornoEtiqueta</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>¡Etiqueta no Encontrada!</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido!</translation>
    </message>
    <message>
        <source>A Etiqueta lida pertence à Gancheira %1.</source>
        <translation>La Etiqueta leída pertenece a la Gancheira %1.</translation>
    </message>
    <message>
        <source>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>¡Para revertir informe la etiqueta de la Gancheira!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um código de rastreabilidade válido.</source>
        <translation>'%1' no es un código de trazabilidad válido.</translation>
    </message>
</context>
<context>
    <name>desossa::Etiquetas</name>
    <message>
        <source>Problemas ao abrir conexão com a porta </source>
        <translation>Problemas al abrir la conexión con el puerto </translation>
    </message>
    <message>
        <source> da impressora !</source>
        <translation> de la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta </source>
        <translation>Problemas al abrir el puerto </translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!</source>
        <translation>¡¡¡Es necesario configurar el Layout de Etiqueta en el registro Destino de la Faena!!!</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>El Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!</source>
        <translation>¡¡¡Es necesario configurar el Layout de Etiqueta en el Registro de Línea de Producción!!!</translation>
    </message>
    <message>
        <source>Layout Etiqueta (</source>
        <translation>Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>) não localizado. Por favor verifique.</source>
        <translation>) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo </source>
        <translation>El campo </translation>
    </message>
    <message>
        <source> do Layout de Etiqueta (</source>
        <translation> del Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>) não existe no Comando SQL do layout.</source>
        <translation>) no existe en el Comando SQL del layout.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (</source>
        <translation>El campo Comando SQL del Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>) está vazio. Por favor verifique.</source>
        <translation>) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (</source>
        <translation>Etiqueta no impresa, haga el pesaje nuevamente.Layout (</translation>
    </message>
    <message>
        <source>) ! Parametros: </source>
        <translation>) ! Parámetros: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parámetros: </translation>
    </message>
    <message>
        <source>O campo Código ZPL </source>
        <translation>El campo Código ZPL </translation>
    </message>
    <message>
        <source> do Layout Etiqueta (</source>
        <translation> del Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>Resolução de impressora (</source>
        <translation>Resolución de impresora (</translation>
    </message>
    <message>
        <source>) não prevista no Layout Etiqueta (</source>
        <translation>) no prevista en el Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>). Por favor verifique.</source>
        <translation>). Por favor verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (</source>
        <translation>Parámetro (</translation>
    </message>
    <message>
        <source>) informado no SQL do Layout de Etiqueta (</source>
        <translation>) informado en el SQL del Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>) não previsto na Rotina de Impressão</source>
        <translation>) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro </source>
        <translation>Atención Problemas en el parámetro </translation>
    </message>
    <message>
        <source> com valor </source>
        <translation> con valor </translation>
    </message>
    <message>
        <source> e tipo de dados </source>
        <translation> y tipo de datos </translation>
    </message>
</context>
<context>
    <name>desossa::ExigenciasDestino</name>
    <message>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>¡Ninguna Procedencia permitida para esta Orden de Producción! Por favor, verifique.</translation>
    </message>
    <message>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!
Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !
Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>¡La etiqueta leída no fue generada por el pesaje de Cuarteo!
¡No es posible obtener los datos necesarios para validar las exigencias del destino informado en los Ítems de la Orden de Venta de esta O.P. !
¡Esta etiqueta no puede leerse en esta O.P.!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta carcaça pertence a um lote desclassificado para o Mercado de Destino %1!</source>
        <translation>¡Operación no permitida!
¡Esta canal pertenece a un lote desclasificado para el Mercado de Destino %1!</translation>
    </message>
    <message>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.
Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>No están parametrizadas las procedencias del Mercado Destino informado en los Ítems de esta Orden de Producción.
¡¡¡Acceda al registro de "Destino Faena" e informe las procedencias permitidas!!!</translation>
    </message>
    <message>
        <source>O Mercado Destino &quot;%1&quot; - %2 da O.V. não permite carcaças habilitada para &quot;%3&quot; - %4</source>
        <translation>El Mercado Destino "%1" - %2 de la O.V. no permite canales habilitadas para "%3" - %4</translation>
    </message>
    <message>
        <source>O Mercado Destino &quot;%1&quot; da O.V. não permite a Classificação Chile &quot;%2&quot;</source>
        <translation>El Mercado Destino "%1" de la O.V. no permite la Clasificación Chile "%2"</translation>
    </message>
    <message>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>¡Operación no Permitida! Es necesario informar la Fecha de Faena de la Orden de Producción en la pestaña "Lote Materia Prima".</translation>
    </message>
    <message>
        <source>A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). 
E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!</source>
        <translation>La fecha de faena de la orden de producción (%1) no es la misma de la faena de la canal (%2). 
Y el destino informado en la Orden de Venta exige que esas fechas sean iguales.!</translation>
    </message>
    <message>
        <source>PH não informado para esta Carcaça!
Data Abate: %1
Sequência: %2</source>
        <translation>¡PH no informado para esta Canal!
Fecha Faena: %1
Secuencia: %2</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada por PH!
PH Carcaça = %1
PH Mercado Destino = %2 a %3</source>
        <translation>¡Esta canal no está clasificada por PH!
PH Canal = %1
PH Mercado Destino = %2 a %3</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como "EX" - Exportable en la Digitación de PH. 
Y el destino informado en la Orden de Venta exige que se verifique el PH.!!</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como "EX" o "NR" - Exportable o No Exportable en la Digitación de PH. 
Y el destino informado en la Orden de Venta exige que se verifique el PH.!!</translation>
    </message>
    <message>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>¡¡La canal pertenece a una cámara que NO está marcada como madurada en la digitación de PH!!</translation>
    </message>
    <message>
        <source>A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (%2) - %3 hora(s) -. 
E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>El tiempo de maduración - %1 hora(s) -  es mayor que el intervalo entre el cierre y la apertura de la cámara (%2) - %3 hora(s) -. 
Y el destino informado en la Orden de Venta exige que sea mayor o igual.!!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1
Motivo(s) :%2</source>
        <translation>¡Operación no Permitida! La canal fue Desclasificada para el Mercado de Destino %1
Motivo(s) :%2</translation>
    </message>
    <message>
        <source>Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê Cronologia de &quot;%3 à %4&quot;. 
O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>Esta canal tiene una cronología(%1 - %2) no válida para el Destino de la Orden de Venta que prevé Cronología de "%3 a %4". 
¡¡El destino informado en la Orden de Venta exige que la Cronología sea válida!!</translation>
    </message>
    <message>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é &quot;%1&quot; e não está permitida para esta Ordem de Produção! Procedências permitidas: (%2)!</source>
        <translation>¡No es posible dar Entrada a esta MP, su procedencia es "%1" y no está permitida para esta Orden de Producción! Procedencias permitidas: (%2)!</translation>
    </message>
</context>
<context>
    <name>desossa::ExportacaoArquivo</name>
    <message>
        <source>A pasta &quot;%1&quot; não existe. Por favor, verifique!</source>
        <translation>La carpeta "%1" no existe. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma pasta. Informe o nome do arquivo.</source>
        <translation>"%1" es una carpeta. Informe el nombre del archivo.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo "%1": %2</translation>
    </message>
    <message>
        <source>a planilha não pôde ser criada</source>
        <translation>la planilla no pudo ser creada</translation>
    </message>
    <message>
        <source>a folha não pôde ser criada</source>
        <translation>la hoja no pudo ser creada</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>El Archivo informado ya existe. <byte value="xd"/>
¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>¡Error al Generar el Archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! <byte value="xd"/>
¿Desea visualizar la planilla?</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.<byte value="xd"/>
¡Verifique si alguno de estos programas está instalado!</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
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
        <translation>. ¡¡Es necesario configurar el puerto de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el IP de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el puerto del Lector en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Esperando Pesaje</translation>
    </message>
</context>
<context>
    <name>desossa::LeitorBalanca</name>
    <message>
        <source>Porta de Comunicação parametrizada </source>
        <translation>Puerto de comunicación parametrizado </translation>
    </message>
    <message>
        <source> não existe ou está indisponível.</source>
        <translation> no existe o no está disponible.</translation>
    </message>
</context>
<context>
    <name>desossa::LeituraEtiqueta</name>
    <message>
        <source>A caixa %1 já foi consumida em outra pesagem!</source>
        <translation>¡La caja %1 ya fue consumida en otro pesaje!</translation>
    </message>
    <message>
        <source>A caixa %1 está sendo gravada em outro terminal! Aguarde e leia a etiqueta novamente.</source>
        <translation>¡La caja %1 está siendo grabada en otro terminal! Espere y lea la etiqueta nuevamente.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 está sendo gravada em outro terminal! Aguarde e leia a etiqueta novamente.</source>
        <translation>¡La Orden de Producción %1 está siendo grabada en otro terminal! Espere y lea la etiqueta nuevamente.</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!</source>
        <translation>¡Operación no permitida! ¡Producto con fecha de validez vencida (%1) dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (%1)! Verifique!</source>
        <translation>¡Operación no permitida! ¡Producto con fecha de validez vencida (%1)! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>¡Operación no permitida! ¡Este producto fue bloqueado por el proceso de Bloqueo de Producción dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>¡Operación no permitida! ¡Producto no configurado para usar movimiento de producción con etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta es de origen "Devolución" y está abierta! ¡Es necesario concluir la Devolución para dar salida a esta etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>¡Operación no permitida! ¡La etiqueta leída no tiene el Rastreo informado !</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( %1 ) !</source>
        <translation>¡Operación no permitida! ¡El rastreo de la Orden de Producción difiere del rastreo de la etiqueta leída ( %1 ) !</translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>¡Etiqueta no encontrada en el stock!</translation>
    </message>
    <message>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!</source>
        <translation>¡Lectura de etiqueta desactivada en la Orden de Producción (%1) para esta Materia Prima!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! </source>
        <translation>¡La Orden de Producción %1 no fue iniciada por el Control de Producción! </translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>¡Es necesario informar la forma de entrada Lector para la lectura de la etiqueta del gancho! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>¡Es necesario informar la forma de entrada Lector y Balanza para la lectura de Productos Agrupados por Lote! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: &quot;%1&quot;.</source>
        <translation>¡Operación no permitida! La etiqueta se encuentra en el Almacén de Devolución: "%1".</translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> ¡Es necesario finalizar el Control de Calidad para transferir esta etiqueta al Almacén de Producción!</translation>
    </message>
    <message>
        <source>Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2</source>
        <translation>¡La etiqueta no pertenece al producto seleccionado! Etiqueta del producto %1 - %2</translation>
    </message>
    <message>
        <source>Etiqueta Inválida!</source>
        <translation>¡Etiqueta inválida!</translation>
    </message>
    <message>
        <source>Operação não permitida.<byte value="xd"/> A Etiqueta lida pertence à Gancheira %1 !</source>
        <translation>Operación no permitida.<byte value="xd"/> ¡La etiqueta leída pertenece al gancho %1 !</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>¡Código de barras inválido!</translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>¡Esta etiqueta de cuarteo solo puede leerse en la opción Lector/Balanza!</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF %1!</source>
        <translation>¡No se permite grabar el SIF %1!</translation>
    </message>
    <message>
        <source>O lote de Matéria-Prima %1, da Ordem de Produção %2 pertence ao SIF %3!</source>
        <translation>¡El lote de Materia Prima %1, de la Orden de Producción %2 pertenece al SIF %3!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta inexistente!</translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>¡Etiqueta ya leída en el Deshuese!</translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) </source>
        <translation>Esta etiqueta tiene entrada de Recepción Física (%1) y la materia prima informada está con la ( %2) </translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) </source>
        <translation>Esta etiqueta no tiene entrada de Recepción Física y la materia prima está con la Recepción ( %1) </translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>¡Atención, el peso del producto no puede ser menor o igual a cero! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>¡Este producto no está registrado como Materia Prima en ninguna de las OP activas! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>¡Operación no permitida! La cantidad de piezas de la etiqueta es mayor que la cantidad máxima configurada en los Parámetros de Producción.</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>¡Fecha de faena leída(%1) diferente de la Materia Prima informada en la OP!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>¡Etiqueta inválida!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡No se generó Cuarteo para esta etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Para leer la etiqueta de Trazabilidad es necesario informar la forma de entrada "Lector y Balanza"!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!<byte value="xd"/>CodBar deve ter 16 posições!</source>
        <translation>¡Código de barras inválido!<byte value="xd"/>¡El código debe tener 16 posiciones!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (%1) Inválida!</source>
        <translation>¡Código de barras con origen (%1) inválido!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (%1) Inválida!</source>
        <translation>¡Código de barras con media canal (%1) inválida!</translation>
    </message>
    <message>
        <source>Registro Abate(%1) Inválido!</source>
        <translation>¡Registro de faena(%1) inválido!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>¡La etiqueta ya fue leída!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya leída!</translation>
    </message>
    <message>
        <source>Registro Abate (%1) não encontrado!</source>
        <translation>¡Registro de faena (%1) no encontrado!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>¡No se encontró el pesaje de la canal para esta etiqueta leída!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Esta etiqueta pertence ao abate de &quot;%1&quot;, diferente da data de abate informada no lote &quot;%2&quot;!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Esta etiqueta pertenece a la faena del "%1", diferente de la fecha de faena informada en el lote "%2"!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as %1 etiquetas informadas na Gancheira!</source>
        <translation>¡Ya fueron leídas todas las %1 etiquetas informadas en el gancho!</translation>
    </message>
    <message>
        <source>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>Pese el producto o aumente la cantidad de piezas del gancho.</translation>
    </message>
    <message>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>¡Etiqueta de gancho no encontrada en el sistema! </translation>
    </message>
    <message>
        <source>Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! </source>
        <translation>¡La etiqueta del gancho ya fue desmontada el %1 por el usuario %2! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>¡Es necesario informar la forma de entrada Lector para la lectura del Pallet! </translation>
    </message>
    <message>
        <source>O(s) Produto(s) %1 não pertence à Família %2</source>
        <translation>El/Los producto(s) %1 no pertenece(n) a la Familia %2</translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!</source>
        <translation>No se encontró el Pallet %1, ¡verifique si fue desmontado!</translation>
    </message>
    <message>
        <source>O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3! Verifique!</source>
        <translation>¡El Lote (%1) Secuencia ( %2 ) de este producto no está registrado en la Materia Prima de la OP %3! ¡Verifique!</translation>
    </message>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>¡Pallet no encontrado!</translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>No hay más Etiqueta(s) para leer en esta O.P. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>¡El Peso debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>¡El Peso de la Etiqueta informada es menor que el peso informado en el pesaje!</translation>
    </message>
    <message>
        <source>Falha na geração da nova pesagem!</source>
        <translation>¡Falla en la generación del nuevo pesaje!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>¡Atención! Es necesario informar el producto. </translation>
    </message>
</context>
<context>
    <name>desossa::MapaPortas</name>
    <message>
        <source>A porta &quot;%1&quot; não está configurada nesta estação (portas.ini).</source>
        <translation>El puerto "%1" no está configurado en esta estación (portas.ini).</translation>
    </message>
</context>
<context>
    <name>desossa::ModeloOrdensPainel</name>
    <message>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Descrição OP</source>
        <translation>Descripción OP</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Realizada</source>
        <translation>Realizada</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
</context>
<context>
    <name>desossa::ModuloDesossa</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>desossa::PainelEspecie</name>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
</context>
<context>
    <name>desossa::PainelProdutoLote</name>
    <message>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Producto &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lote&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <source>Pesquisar produto (F3)</source>
        <translation>Buscar producto (F3)</translation>
    </message>
    <message>
        <source>Pesquisar lote (F3)</source>
        <translation>Buscar lote (F3)</translation>
    </message>
</context>
<context>
    <name>desossa::PainelTaras</name>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Varas</source>
        <translation>Varas</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Total Tara</source>
        <translation>Total Tara</translation>
    </message>
    <message>
        <source>Tara Carretilha</source>
        <translation>Tara Carretilla</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Tara Gancho</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Balancín</translation>
    </message>
</context>
<context>
    <name>desossa::PainelUltimaEtiqueta</name>
    <message>
        <source>Última etiqueta impressa</source>
        <translation>Última etiqueta impresa</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta impressa nesta estação.</source>
        <translation>Ninguna etiqueta impresa en esta estación.</translation>
    </message>
    <message>
        <source>A última etiqueta impressa não tem o que mostrar.</source>
        <translation>La última etiqueta impresa no tiene nada que mostrar.</translation>
    </message>
    <message>
        <source>Caixa %1 — %2 — porta %3</source>
        <translation>Caja %1 — %2 — puerto %3</translation>
    </message>
</context>
<context>
    <name>desossa::PesagemRetorno</name>
    <message>
        <source>Etiqueta inválida, ou não Efetuada a Entrada na Desossa!</source>
        <translation>¡Etiqueta inválida, o no se Efectuó la Entrada en el Deshuese!</translation>
    </message>
    <message>
        <source>Não foi encontrada a Ordem de Produção para a Etiqueta Lida!</source>
        <translation>¡No se encontró la Orden de Producción para la Etiqueta Leída!</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>¡Atención! </translation>
    </message>
    <message>
        <source>A Ordem de Produção </source>
        <translation>La Orden de Producción </translation>
    </message>
    <message>
        <source> Linha: </source>
        <translation> Línea: </translation>
    </message>
    <message>
        <source> Data: </source>
        <translation> Fecha: </translation>
    </message>
    <message>
        <source> , não esta ativa no Controle de Produção!</source>
        <translation> , no está activa en el Control de Producción!</translation>
    </message>
    <message>
        <source>Valor Tara (</source>
        <translation>Valor Tara (</translation>
    </message>
    <message>
        <source>) não pode ser menor que zero!</source>
        <translation>) no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras!</source>
        <translation>¡Es necesario informar el Código de Barras!</translation>
    </message>
    <message>
        <source>É necessário informar o Código do Produto!</source>
        <translation>¡Es necesario informar el Código del Producto!</translation>
    </message>
    <message>
        <source>Peso Zerado(0)!</source>
        <translation>¡Peso Cero(0)!</translation>
    </message>
    <message>
        <source>Peso Inválido!!</source>
        <translation>¡¡Peso Inválido!!</translation>
    </message>
    <message>
        <source>Atenção! O Peso da Etiqueta Lida: </source>
        <translation>¡Atención! El Peso de la Etiqueta Leída: </translation>
    </message>
    <message>
        <source> é Menor que o Peso de Retorno: </source>
        <translation> es Menor que el Peso de Retorno: </translation>
    </message>
    <message>
        <source>Não foi possível gerar o número da caixa.</source>
        <translation>No fue posible generar el número de la caja.</translation>
    </message>
    <message>
        <source>Linha de produção %1 não encontrada.</source>
        <translation>Línea de producción %1 no encontrada.</translation>
    </message>
    <message>
        <source>Etiqueta : </source>
        <translation>Etiqueta : </translation>
    </message>
    <message>
        <source>. Peso Liquido: </source>
        <translation>. Peso Neto: </translation>
    </message>
    <message>
        <source>, Gravada com Sucesso</source>
        <translation>, Grabada con Éxito</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>¡Número de Etiqueta inexistente o no fue leída en la Conferencia de Faena!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Etiqueta já foi baixada no estoque!</source>
        <translation>¡Operación no permitida! ¡Esta Etiqueta ya fue dada de baja en el stock!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!</source>
        <translation>¡Operación no permitida! ¡Esta Etiqueta fue Cancelada o Utilizada en la Entrada de Deshuese!</translation>
    </message>
    <message>
        <source>Estorno realizado com sucesso!</source>
        <translation>¡Reversión realizada con éxito!</translation>
    </message>
</context>
<context>
    <name>desossa::PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
</context>
<context>
    <name>desossa::PintorRelatorio</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>No fue posible concluir la impresión del informe.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>No fue posible iniciar una nueva página del informe.</translation>
    </message>
</context>
<context>
    <name>desossa::RelatorioPesagemDesossa</name>
    <message>
        <source>Resumo de Pesagem para Desossa - Analítico</source>
        <translation>Resumen de Pesaje para Deshuese - Analítico</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa - Sintético</source>
        <translation>Resumen de Pesaje para Deshuese - Sintético</translation>
    </message>
    <message>
        <source>Ordem de Produção:</source>
        <translation>Orden de Producción:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Procedência:</source>
        <translation>Procedencia:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Total Estimado:</source>
        <translation>Total Estimado:</translation>
    </message>
    <message>
        <source>N. Certificado:</source>
        <translation>N. Certificado:</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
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
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Qualidade:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total do Produto: </source>
        <translation>Total del Producto: </translation>
    </message>
    <message>
        <source>Tara Média</source>
        <translation>Tara Media</translation>
    </message>
    <message>
        <source>Total Produto:</source>
        <translation>Total Producto:</translation>
    </message>
    <message>
        <source>Total da Espécie: </source>
        <translation>Total de la Especie: </translation>
    </message>
    <message>
        <source>Total Espécie:</source>
        <translation>Total Especie:</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Total General:</translation>
    </message>
</context>
<context>
    <name>desossa::RenderizadorZpl</name>
    <message>
        <source>formato do gráfico não suportado</source>
        <translation>formato de gráfico no soportado</translation>
    </message>
    <message>
        <source>gráfico não carregado</source>
        <translation>gráfico no cargado</translation>
    </message>
</context>
<context>
    <name>desossa::RotinasPeriferico</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada %1 não existe ou está indisponível.</source>
        <translation>El puerto de comunicación configurado %1 no existe o no está disponible.</translation>
    </message>
</context>
<context>
    <name>desossa::TCF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes da Pesagem da Carcaça</source>
        <translation>Detalles del Pesaje de la Canal</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ControleParadaProducao</name>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Control de Parada de Producción</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Cerrar la sesión de la aplicación</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Parado desde</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al insertar la Parada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el cierre de sesión de la aplicación?</translation>
    </message>
</context>
<context>
    <name>desossa::TF_DetailGrid5</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação. Procure o administrador do sistema.</source>
        <translation>Usuario sin permiso para esta operación. Busque al administrador del sistema.</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Novo registro</source>
        <translation>Nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Grava o registro</source>
        <translation>Graba el registro</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ocorreu um erro sem descrição.</source>
        <translation>Se produjo un error sin descripción.</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Impressao2Via</name>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Impressão Segunda Via </source>
        <translation>Impresión Segunda Vía </translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>¡Número de Etiqueta inexistente o ya expedida!</translation>
    </message>
    <message>
        <source>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Si la etiqueta fue expedida, utilice la reimpresión.</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>¡Motivo Impresión 2ª Vía no Encontrado!</translation>
    </message>
    <message>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>¡Es obligatorio informar el motivo de la 2ª Vía de la Etiqueta!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se ha seleccionado el puerto de impresión!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es Necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Login para Liberación</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Digite el nombre y la Contraseña del Usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Mensagem</name>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Número Caixa:</source>
        <translation>Número Caja:</translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation>Peso Bruto:</translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation>Tara:</translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation>Peso Neto:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Liberação para Aceitar o Peso</source>
        <translation>Liberación para Aceptar el Peso</translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>Fecha a Janela</source>
        <translation>Cierra la Ventana</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossa</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Entrada Producción</translation>
    </message>
    <message>
        <source>I&amp;niciar</source>
        <translation>I&amp;niciar</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Encerrar Ordem</source>
        <translation>Cerrar Orden</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Detalles Entrada Producción</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Iniciada</source>
        <translation>Iniciada</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Nenhum &quot;Local de Produção&quot; cadastrado para o usuário %1.
 Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation>Ningún "Local de Producción" registrado para el usuario %1.
 ¡Informe el Local de Producción en los Parámetros para continuar!</translation>
    </message>
    <message>
        <source>Data ordem não pode ser maior que a atual !</source>
        <translation>¡La fecha de la orden no puede ser mayor que la actual !</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. </source>
        <translation>¡Operación no permitida! Esta Orden de Producción no fue iniciada por el Control de la Producción. </translation>
    </message>
    <message>
        <source>O relatório de pesagem da desossa ainda não está disponível.</source>
        <translation>El informe de pesaje del deshuese aún no está disponible.</translation>
    </message>
    <message>
        <source>Ordem Já Encerrada ou Finalizada Automaticamente!</source>
        <translation>¡Orden ya cerrada o finalizada automáticamente!</translation>
    </message>
    <message>
        <source>Deseja desativar a Entrada da Produção da O.P. %1 ? </source>
        <translation>¿Desea desactivar la Entrada de la Producción de la O.P. %1 ? </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>A OP %1 pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é necessário atualizar a tela.</source>
        <translation>¡La OP %1 puede haber sido modificada por otro programa y no está en la situación correcta! Para continuar es necesario actualizar la pantalla.</translation>
    </message>
    <message>
        <source>Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!</source>
        <translation>¡Atención! La O. P. %1 no está iniciada. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaDetalhe</name>
    <message>
        <source>O retorno de matéria-prima ainda não está disponível.</source>
        <translation>La devolución de materia prima aún no está disponible.</translation>
    </message>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Detalles Entrada Producción</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Devolver Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Forma Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Leitor e Balança</source>
        <translation>Lector y Balanza</translation>
    </message>
    <message>
        <source>F5 - &amp;Confirma</source>
        <translation>F5 - &amp;Confirma</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <source>Pesagem Manual</source>
        <translation>Pesaje Manual</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Aguardando Pesagem ...</source>
        <translation>Esperando Pesaje ...</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Mensagem de Leitura</source>
        <translation>Mensaje de Lectura</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir</source>
        <translation>F1-&amp;Abrir</translation>
    </message>
    <message>
        <source>F2-P&amp;roduto</source>
        <translation>F2-P&amp;roducto</translation>
    </message>
    <message>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Especie</translation>
    </message>
    <message>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Tipif.</translation>
    </message>
    <message>
        <source>F6-&amp;Qual.</source>
        <translation>F6-&amp;Calid.</translation>
    </message>
    <message>
        <source>F7-Pe&amp;so</source>
        <translation>F7-Pe&amp;so</translation>
    </message>
    <message>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Gancho</translation>
    </message>
    <message>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tara</translation>
    </message>
    <message>
        <source>F10-&amp;Ultima</source>
        <translation>F10-Ú&amp;ltimo</translation>
    </message>
    <message>
        <source>Alt+F10-Et&amp;iq.</source>
        <translation>Alt+F10-Et&amp;iq.</translation>
    </message>
    <message>
        <source>F11-&amp;Lote</source>
        <translation>F11-&amp;Lote</translation>
    </message>
    <message>
        <source>Inicia Leitura de Pesos da Balança</source>
        <translation>Inicia la Lectura de Pesos de la Balanza</translation>
    </message>
    <message>
        <source>Estorna última Pesagem</source>
        <translation>Anula el último Pesaje</translation>
    </message>
    <message>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Parar</translation>
    </message>
    <message>
        <source>Parar Produção</source>
        <translation>Parar Producción</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Etiqueta Trazabilidad</translation>
    </message>
    <message>
        <source>Estável</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar</source>
        <translation>F1-&amp;Cerrar</translation>
    </message>
    <message>
        <source>Etiqueta Reprocesso</source>
        <translation>Etiqueta Reproceso</translation>
    </message>
    <message>
        <source>Última e&amp;tiqueta</source>
        <translation>Última e&amp;tiqueta</translation>
    </message>
    <message>
        <source>A etiqueta foi alterada em outro terminal. Nada foi estornado.</source>
        <translation>La etiqueta fue modificada en otro terminal. No se revirtió nada.</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>¡Etiqueta de Gancheira no encontrada en este Pesaje!</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <source>Etiqueta Manual</source>
        <translation>Etiqueta Manual</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!</source>
        <translation>Se leyeron %1 etiquetas. ¡Pero se informaron %2 piezas en el gancho!</translation>
    </message>
    <message>
        <source>Cancele a operação ou complete a leitura!</source>
        <translation>¡Cancele la operación o complete la lectura!</translation>
    </message>
    <message>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>¡Debe confirmar con el botón "OK" o cancelar el proceso con el botón "Cancela" para salir de esta pantalla!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaRetorno</name>
    <message>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Pesaje Retorno de Materia Prima</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-Ce&amp;rrar Pesaje</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Abrir Pesaje</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;R&amp;eversión</translation>
    </message>
    <message>
        <source>F10-2ª Via</source>
        <translation>F10-2ª Vía</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Etiqueta:</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirma</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Fecha Vencimiento:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tara &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Número Caixa</source>
        <translation>Número Caja</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Peso Retornado</source>
        <translation>Peso Retornado</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>¡ATENCIÓN! No existe(n) pesaje(s) para esta operación.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir segunda vía de etiqueta! ¡Verifique los permisos en el registro de empleado!</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Pesaje Automático</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Produto não Localizado!</source>
        <translation>¡Producto no Encontrado!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Reversión Pesaje</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Último Pesaje</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Etiqueta</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Peças Etiqueta:</source>
        <translation>Piezas Etiqueta:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>¡Número de Etiqueta inexistente o no fue leída en la Conferencia de Faena!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>¡Operación no permitida! ¡Etiqueta no informada!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesquisaGlobal</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Terminado por</source>
        <translation>Terminado por</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesquisaGlobal5</name>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, "Activo" o "Inactivo"!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
</context>
<context>
    <name>desossa::TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se ha seleccionado el puerto de impresión!</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Preview</name>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Print_Form5</name>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>desossa::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>desossa::TF_QuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>desossa::TF_RelatorioExportar</name>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Planilhas do Excel (*.xlsx)</source>
        <translation>Planillas de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>desossa::TF_RelatorioPesagemDesossa</name>
    <message>
        <source>Não há nada a ser impresso!!!</source>
        <translation>¡¡¡No hay nada para imprimir!!!</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Tara (kg)</source>
        <translation>Tara (kg)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa</source>
        <translation>Resumen de Pesaje para Deshuese</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Tipo de Impressão do Relatório</source>
        <translation>Tipo de Impresión del Informe</translation>
    </message>
    <message>
        <source>&amp;Analítico</source>
        <translation>&amp;Analítico</translation>
    </message>
    <message>
        <source>&amp;Sintético (Resumo)</source>
        <translation>&amp;Sintético (Resumen)</translation>
    </message>
    <message>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Agrupar por la Calidad de la Canal</translation>
    </message>
</context>
<context>
    <name>desossa::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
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
        <translation>Digite el nombre del usuario y la contraseña</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden!</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>desossa::TGeraEtiquetaTesteira</name>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! </source>
        <translation>¡Problemas al generar Etiqueta Testeira! </translation>
    </message>
    <message>
        <source>Layout Etiqueta (</source>
        <translation>Layout de Etiqueta (</translation>
    </message>
    <message>
        <source>) não localizado. Por favor verifique.</source>
        <translation>) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Etiquetas : 1 de </source>
        <translation>Etiquetas : 1 de </translation>
    </message>
    <message>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>¡Es obligatorio informar el motivo de la 2ª Vía de la Etiqueta!</translation>
    </message>
    <message>
        <source>Etiquetas Impressas: </source>
        <translation>Etiquetas Impresas: </translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
</context>
<context>
    <name>desossa::TabelaEdicao</name>
    <message>
        <source>Tabela fechada.</source>
        <translation>Tabla cerrada.</translation>
    </message>
    <message>
        <source>Não há registro para alterar.</source>
        <translation>No hay registro para modificar.</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot; não encontrado.</source>
        <translation>Campo "%1" no encontrado.</translation>
    </message>
    <message>
        <source>Gravação não prevista para esta tabela.</source>
        <translation>Grabación no prevista para esta tabla.</translation>
    </message>
</context>
<context>
    <name>desossa::TarasEstacao</name>
    <message>
        <source>Quantidade de varas inválida! Informe um número inteiro de 0 a %1.</source>
        <translation>¡Cantidad de varas inválida! Informe un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!
Termine esse processo para poder alterar a gancheira!</source>
        <translation>¡Está iniciada la lectura de Etiquetas de Trazabilidad!
¡Termine ese proceso para poder cambiar el gancho!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>¡La tara del gancho fue fijada en los parámetros con el valor actual según el producto informado!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara del gancho fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara del gancho no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira inválido! Informe um peso de 0 a %1 kg.</source>
        <translation>¡Valor de la tara del gancho inválido! Informe un peso de 0 a %1 kg.</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara de la carretilla fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara de la carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha inválido! Informe um peso de 0 a %1 kg.</source>
        <translation>¡Valor de la tara de la carretilla inválido! Informe un peso de 0 a %1 kg.</translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>¡El producto no tiene tara de balancín registrada!</translation>
    </message>
</context>
<context>
    <name>desossa::ValidacaoEtiquetaTesteira</name>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; </source>
        <translation>¡Es necesario parametrizar el Código de Fábrica en el Registro de Líneas de Producción! Línea código =&gt; </translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!</source>
        <translation>¡Orden de Producción no informada!</translation>
    </message>
    <message>
        <source>É necessário Informar!</source>
        <translation>¡Es necesario Informar!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>¡Informe el Lote!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>¡Informe el Producto!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>¡Informe la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>¡Tara inválida, no puede ser negativa!</translation>
    </message>
    <message>
        <source>Peso inválido!</source>
        <translation>¡Peso inválido!</translation>
    </message>
    <message>
        <source>Peso 0(zerado)!</source>
        <translation>¡Peso 0(cero)!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!</translation>
    </message>
    <message>
        <source>( Mínimo: </source>
        <translation>( Mínimo: </translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: </source>
        <translation>¡Cantidad superior a la cantidad máxima permitida para cada caja! ( Máximo: </translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>¡Ítem en Pausa!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto </source>
        <translation>¡Operación no permitida! Ya existe registro de producción manual para este producto </translation>
    </message>
    <message>
        <source> e OP </source>
        <translation> y OP </translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <source>Deve estar entre </source>
        <translation>Debe estar entre </translation>
    </message>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Data de Produção(</source>
        <translation>Fecha de Producción(</translation>
    </message>
    <message>
        <source>) inválida!!</source>
        <translation>) ¡¡inválida!!</translation>
    </message>
    <message>
        <source>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é </source>
        <translation>La mayor fecha posible definida en los parámetros de Materiales (parámetro "Dias Futuro Estoque") es </translation>
    </message>
    <message>
        <source>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Cambie el parámetro o modifique la fecha de producción en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Data de Validade(</source>
        <translation>Fecha de Vencimiento(</translation>
    </message>
    <message>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>¡El peso del retorno de Materia Prima superó el ítem programado en la OP!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de Producción no Iniciada por el Control de Producción!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!</source>
        <translation>¡¡¡Rendimiento activado!!!</translation>
    </message>
    <message>
        <source>Produto </source>
        <translation>Producto </translation>
    </message>
    <message>
        <source> não possui &quot;parâmetro de rendimento&quot; cadastrado.</source>
        <translation> no tiene "parámetro de rendimiento" registrado.</translation>
    </message>
    <message>
        <source>Processo abortado!</source>
        <translation>¡Proceso abortado!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: </source>
        <translation>¡Atención! ¡Saldo a producir insuficiente! Cantidad recibida: </translation>
    </message>
    <message>
        <source> Kg, Quantidade Produzida </source>
        <translation> Kg, Cantidad Producida </translation>
    </message>
    <message>
        <source> Kg. Ordem de Recebimento </source>
        <translation> Kg. Orden de Recepción </translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> ID. Rastreio: </source>
        <translation> ID. Rastreo: </translation>
    </message>
    <message>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos </source>
        <translation>¡Atención! No hay saldo para realizar el Retorno de Stock. Para esta operación es necesario que existan al menos </translation>
    </message>
    <message>
        <source>Kg lançados na Entrada da Produção !</source>
        <translation>Kg registrados en la Entrada de Producción !</translation>
    </message>
</context>
<context>
    <name>desossa::VisorEtiqueta</name>
    <message>
        <source>Não desenhado: %1</source>
        <translation>No dibujado: %1</translation>
    </message>
</context>
</TS>
