<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>EDITOR DE ANIMAÇÃO</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Editor de animação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>Definir câmera principal</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Qualidade da simulação</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Quadro inicial</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Quadro final</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unidade de exibição</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Passo de quadros</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tempo inicial</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Tempo final</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>O quadro final deve ser maior que o quadro inicial.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tempo real</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>Nome do ponto</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>Estilo da forma</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posição X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Tipo de malha</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>Deslocamento da pele</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>Coeficiente de atrito estático</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>Coeficiente de atrito dinâmico</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>Material (seleção)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Comprimento da linha (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Comprimento da linha (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Comprimento da linha (polegada)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Aplicar aos moldes selecionados</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Aplicar a um novo tecido</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Casa de botão</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>Posição de fixação</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Fechar aba</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Estender início</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Estender fim</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>Avatar de destino</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>Caminho do arquivo COLLADA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>Dados de correspondência</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>Lista de IDs de avatares</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>Textura da pele</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Cabelo</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Sapatos</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUDO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>Arquivo de acessório (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>Caminho do arquivo COLLADA inválido</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>Caminho da miniatura inválido</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>Criar dados de correspondência</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>Criar metarquivo do acessório</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>Criar arquivo de acessório</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>Falha ao salvar o arquivo zacs.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>Criador de acessórios</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Não foi possível criar uma pasta temporária para ele.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>Nenhum dado de tamanho do avatar encontrado.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>Falha ao carregar o arquivo DAE. Verifique o arquivo DAE.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>CABELO</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>SAPATOS</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>ESCOLHER AVATAR</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>TIPO DE CORPO</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>COMPRIMENTO</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>LARGURA</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>Até o pescoço</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>Até a cintura</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>Até o quadril</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>Até o joelho</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Pescoço</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Costas</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Ombro</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Braço</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Parte superior do braço</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>Busto alto</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>Costas altas</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Busto</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Cintura</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>Quadril</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Bíceps</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Cotovelo</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Antebraço</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Punho</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>Coxa</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>Joelho</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Panturrilha</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>Tornozelo</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pé</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Editor de avatar</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>Unidade  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pés</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Polegada</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>Arquivo de tamanho do avatar</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>ESTILO DO AVATAR</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>TAMANHO DO AVATAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>Deseja manter a configuração atual ao iniciar?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>Índice de articulação inválido: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>Selecione o corpo primeiro.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>Concluído com sucesso</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>Carregar arquivo de tamanho do avatar</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>Controlador de pele principal</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>Espaço do corpo</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>Medidas de comprimento</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>Medidas de largura</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>Lista de índices de articulação</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>Lista de articulações do avatar</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Número de vértices</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>Índice de articulação 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nome da articulação 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>Índice de articulação 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nome da articulação 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>Índice de largura</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>Nome da largura</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>Todas as medidas devem ser informadas em milímetros, pois a unidade padrão é o milímetro.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>Carregar arquivo de corpo (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>Definir corpo atual</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>Carregar arquivo de segmento do corpo (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Carregador de tamanho do avatar</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>Fixar a primeira articulação</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>Lista de medidas</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>Lista de segmentos</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>SALVAR IMAGEM</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>Nova variação de cor</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>Renomear variação de cor</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>Excluir variação de cor</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>VISUALIZADOR</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTA</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visualizador de variações de cor</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Editor de variações de cor</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>Nome da variação de cor</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visualizador de variações de cor</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>Deslocar como linha interna</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>Criar arquivo de botão</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>Botão personalizado</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>Criar arquivo de casa de botão</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>Casa de botão personalizada</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>Arquivos OBJ (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>Caminho do arquivo OBJ inválido.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>Arquivos BTH (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>Arquivos BTN (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>Casa de botão criada com sucesso.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>Falha ao criar a casa de botão.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>Botão criado com sucesso.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>Falha ao criar o botão.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>Adicionar botão</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>Adicionar casa de botão</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>ID da roupa</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>Imagem de fundo</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Usar shaders</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Usar VBOs</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>X8</source>
        <translation>X8</translation>
    </message>
    <message>
        <source>X16</source>
        <translation>X16</translation>
    </message>
    <message>
        <source>X32</source>
        <translation>X32</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>DialogHQRender</name>
    <message>
        <source>HQRender</source>
        <translation>HQRender</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>Manequim</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>Somente a roupa</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>Cenário</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>Sair do HQRender após a renderização</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>Imagem de saída</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>Indicar o executável do HQRender</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>Arquivo EXE (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>Indicar a imagem de saída</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>Arquivo PNG (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>Caminho do executável do HQRender inválido</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>Nenhum caminho de imagem de saída indicado. Indique o caminho da imagem de saída.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>Opções de importação DXF</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Polegada</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>Decímetro</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Escala (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>90° no sentido horário</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>90° no sentido anti-horário</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>Trocar contorno</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Traçado automático</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>Número de pontos de curva</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>Os dados de animação serão ignorados se vários objetos forem exportados.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>Os dados de material serão ignorados se um único objeto for exportado.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>Importar avatar COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>Importar avatar OBJ</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>Carregar cenas/objetos COLLADA</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>Carregar cenas/objetos OBJ</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>Carregar alvo de morphing</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>Importar OBJ como roupa</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>Importar COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>Importar OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Importar cache do Maya (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Importar cache de pontos (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>Importar cache MDD (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>Carregar STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>Carregar avatar STL</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>Importar FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>Exportar FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>Exportar OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>Exportar animação OBJ</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Exportar cache do Maya (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Exportar cache de pontos (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>Exportar cache MDD (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pés</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>unidades do Poser de 8 ft</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>unidades do Poser de 8,6 ft</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>unidades de %1 mm</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>Coordenadas no arquivo: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Roupa</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>Multivisão</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>Tamanho da janela 3D da roupa</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>B5 </source>
        <translation>B5 </translation>
    </message>
    <message>
        <source>B4 </source>
        <translation>B4 </translation>
    </message>
    <message>
        <source>Letter </source>
        <translation>Carta </translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Ofício</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloide</translation>
    </message>
    <message>
        <source>1920 x 1080 (16:9)</source>
        <translation>1920 x 1080 (16:9)</translation>
    </message>
    <message>
        <source>1280 x 720 (16:9)</source>
        <translation>1280 x 720 (16:9)</translation>
    </message>
    <message>
        <source>640 x 480 (4:3)</source>
        <translation>640 x 480 (4:3)</translation>
    </message>
    <message>
        <source>720 x 480 (3:2, NTSC)</source>
        <translation>720 x 480 (3:2, NTSC)</translation>
    </message>
    <message>
        <source>720 x 576 (5:4, PAL)</source>
        <translation>720 x 576 (5:4, PAL)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>Largura </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Fundo transparente</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>Salvar imagens separadas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>Número de vistas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>Variação de cor</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Janela 3D</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Insira um valor maior que 10.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>Ajuste a largura abaixo</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, ou altere a resolução abaixo </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>Caixa horizontal</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>Caixa vertical</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>Arquivo de projeto</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>Pasta PSP</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>Pasta MSTP</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>Pasta SAP</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>Pasta SMP</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>Pasta de salvamento automático</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Pasta temporária</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>Pasta de paletas personalizadas</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>É preciso reiniciar o programa para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>Redefinir as configurações do usuário?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>Este atalho já existe. Substituir o atalho existente?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>Esta tecla não pode ser registrada como atalho.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorâmica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Menu suspenso</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Acesso negado à pasta selecionada. Selecione outra pasta para salvar os arquivos temporários.  O programa precisa de uma pasta temporária para funcionar corretamente.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>Esta configuração está definida como </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> e não pode ser aplicada.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Left Mouse Button + Alt</source>
        <translation>Botão esquerdo do mouse + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>Botão direito do mouse</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>Botão do meio do mouse</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Configurações do usuário</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>Arquivos base</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Tecla de atalho</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Usar shaders</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>Usar mapa normal</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Usar VBOs</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>SUAVIZAÇÃO</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>X8</source>
        <translation>X8</translation>
    </message>
    <message>
        <source>X16</source>
        <translation>X16</translation>
    </message>
    <message>
        <source>X32</source>
        <translation>X32</translation>
    </message>
    <message>
        <source>You need to restart the program for the changes to take effect.</source>
        <translation>Você precisa reiniciar o programa para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PANORÂMICA</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>Predefinição do usuário</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Predefinição padrão</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Predefinição do Maya</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>Predefinição do 3ds Max</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Predefinição do Style Cad</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>Predefinição de mesa digitalizadora</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>Tecla de movimento por eixo</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Para frente</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>GIRAR (somente janela 3D da roupa)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>MENU SUSPENSO</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>Avatar e roupa</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>Arquivo de projeto (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiais</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tecido</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Propriedades físicas</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de ponto</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>Pesponto (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>Margem de costura e franzido (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>Propriedades da simulação</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>Propriedades da simulação (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Salvamento automático</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>Caminho da pasta</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>Paleta de cores personalizada</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>Arquivo de paleta (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>Forma de posicionamento padrão</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>Tamanho padrão do ponto de posicionamento</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Molde</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>Distância entre partículas padrão</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malha</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadrilátero</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>milímetro</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>Manter as últimas propriedades de costura</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>Ponto de vista</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>Posição padrão no eixo Y</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>Ângulo padrão no eixo X</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Gizmo</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>Gizmo unificado</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>Gizmo dividido: Selecionar (Q), Mover (W), Girar (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>Escolher o gizmo dividido substitui qualquer atalho existente associado a Q, W e E</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Plataforma giratória para a web</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>Tipo de navegação</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>Horizontal (360°)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>Horizontal e vertical (720°)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opção</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Fundo transparente</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Insira um valor maior que 10.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>Importar molde</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>Não girar</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>Seletor</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vista atual</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivisão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Aplicar aos moldes selecionados</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Aplicar a um novo tecido</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>Falha ao iniciar a webcam.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>Falha ao obter uma imagem da webcam.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>Largura do rolo</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Propriedades físicas</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tecido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>Redefinir material</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Costas</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tecido</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>O caminho indicado para os Favoritos não é válido nesta versão. Migrar os Favoritos da versão anterior? As pastas já adicionadas aos Favoritos não serão afetadas.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>A migração foi concluída.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>Deseja excluir os favoritos?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>Deseja redefinir os favoritos?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>Copiar o caminho</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>A pasta atribuída aos Favoritos não existe.  Seu conteúdo não pode ser exibido.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>Não é possível ir para a pasta raiz.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>Sem permissão de leitura.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>Solte os arquivos de imagem sobre um molde.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>Tipo de arquivo não suportado.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>Importar OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>Objeto único</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>Vários objetos</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>Desunir</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>Unir os moldes selecionados</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grosso</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>Coordenadas UV unificadas</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>Incluir formas internas</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>Carregar como avatar</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>Carregar como cenas &amp;&amp; objetos</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>Carregar como alvo de morphing</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>Quadros do morphing</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>Animação do tecido</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>Animação em cache (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm (padrão)</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>cm (DAZ Studio)</source>
        <translation>cm (DAZ Studio)</translation>
    </message>
    <message>
        <source>8 ft (Poser)</source>
        <translation>8 ft (Poser)</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>8.6 ft (Poser)</source>
        <translation>8,6 ft (Poser)</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>X (Up)</source>
        <translation>X (para cima)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (para cima)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (para cima)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Intervalo inteiro</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>Somente o intervalo de reprodução</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>Salvar com os arquivos de textura (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>Salvar com metadados (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>Cor difusa combinada na textura</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>Excluir cor ambiente (para Modo)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>Usar o mesmo material da frente</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Mapa normal</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Dessaturação</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>Intensidade da sombra</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>Brilho da sombra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Cor especular</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Brilho especular</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>Mapa especular</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>Cor de emissão</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Cor difusa</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>Mapa difuso</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Cor ambiente</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>Mapa ambiente</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Transformação da textura</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>Estiramento-trama</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>Rigidez (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>Estiramento-urdume</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cisalhamento</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>Flexão-trama</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>Flexão-urdume</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>Razão de flambagem-trama</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>Razão de comprimento [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>Razão de flambagem-urdume</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>Rigidez de flambagem-trama</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>Rigidez de flambagem-urdume</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>Amortecimento interno</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>Coeficiente de atrito</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Falha ao salvar o arquivo.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>Predefinição de franzido</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>Ângulo do mapa normal</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>Largura do mapa normal</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>Altura do mapa normal</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>Ângulo do mapa especular</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>Largura do mapa especular</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>Altura do mapa especular</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Travar proporção</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Força da dobra</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ângulo da dobra</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Renderização da dobra</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>Linha selecionada</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>Comprimento da linha 2D</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + comprimento da linha simétrica</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>Comprimento da linha 3D</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>Comprimento do segmento</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Comprimento total</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Fita de costura</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Geometria do lado curvo</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Curvatura (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Dupla face</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Propriedades da simulação</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distância entre partículas (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>Encolhimento trama</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>Encolhimento urdume</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>Espessura - simulação (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>Espessura - renderização (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tecido</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>Direção do fio do tecido</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Tipo de malha</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>Número de faces</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Número de vértices</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Insira um valor maior que 0.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>A distância entre partículas está abaixo de 5 mm, o que deixa a simulação mais lenta. Continuar?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>Os moldes com configurações de camada aplicadas são indicados em verde fluorescente. Depois que as roupas caírem na ordem desejada, volte os valores de camada para 0 para uma simulação estável. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (Depois de obter a simulação desejada, voltar os valores de camada para 0 não altera o caimento da roupa.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>Colagem/chanfro</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Colagem</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>Chanfro</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Costas</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vista 3/4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeFeedback</name>
    <message>
        <source>PreviewNoticeFeedback</source>
        <translation>PreviewNoticeFeedback</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>NOVIDADES DO VD5</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>Importar arquivo xTex</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>Mapas de deslocamento e mapas alfa não são suportados.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Arquivos Vizoo .xTex (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>Ver mais</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>Ajustar a guia UV à seleção</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>Travar/destravar a guia UV</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Comprimento da linha (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Comprimento da linha (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Comprimento da linha (polegada)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Comprimento da linha</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distância entre partículas (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Costas</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Transformação da textura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Travar proporção</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volume de posicionamento</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Força da dobra</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ângulo da dobra</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>Tipo de linha de costura</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>Direção de envolvimento</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nome da articulação 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nome da articulação 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>Raio X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Raio Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>Ativar grade</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>Ativar encaixe</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nome do molde</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Linha de base</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>Comprimento da linha de costura</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malha</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>Ponto de seleção</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>Movimento pelas setas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>Atenuação [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>Frequência (s)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>Turbulência [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>Tipo de luz</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>Posição/direção</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>Presa à câmera</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Cor ambiente</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Cor difusa</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Cor especular</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Campo de visão</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Tipo de medida</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>Informações da medida</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>Comprimento simples</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>Comprimento na superfície</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>Conversão de eixos</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>Selecionar todos os moldes</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>Selecionar todos os avatares</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>Selecionar todos os gráficos</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>EXCL</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTAR</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>Não foi possível ler o arquivo xTex.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>A aplicação de texturas só está disponível no modo Simulação.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>As formas internas devem ficar dentro de um molde.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Adicionar gráfico</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>O valor de deslocamento deve ser maior que</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>O diâmetro de um círculo deve ser maior que 0.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>O movimento do avatar foi interrompido. Reiniciar o movimento?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>A simulação da roupa está desligada. Deseja simular?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>A aplicação de texturas só está disponível no modo Simulação.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Adicionar gráfico</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>Refletindo a cena</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Falha ao salvar a imagem</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>A janela de renderização desenha com o renderizador externo %1, que não está instalado: ele foi procurado em %2.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Largura (pixels)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>Altura (pixels)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>Resolução (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Qualidade da renderização</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>Qualidade (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>Amostras de suavização</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>Rebatidas GI máx.</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>Raios MC máx.</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>Raios IC máx.</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>Usar cache de irradiância secundária</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>Salvamento da animação</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Intervalo inteiro</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>Somente o intervalo de reprodução</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Estender início</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Estender fim</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>Direção do estilo de ponto</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>Atualizar molde</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Comprimento da linha</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Fita de costura</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>Estiramento (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Geometria do lado curvo</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Curvatura (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Dupla face</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Força da dobra</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ângulo da dobra</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Renderização da dobra</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>Propriedades da simulação</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Passo de tempo</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>Número de simulações</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>Condição de término CG</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>Iterações CG</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>Resíduo CG</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>Iterações de autocolisão</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>Amortecimento do ar</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>Número de CPUs em uso</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Chão</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisão</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>Detecção de colisão avatar-tecido</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>Triângulo-vértice</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>Vértice-triângulo</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>Detecção de autocolisão</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>Aresta-aresta</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>Rigidez de afastamento</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>Detecção de proximidade</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>Resolução de interseções</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>Detecção de colisão por camadas</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Traço</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Tipo de linha</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>Usar este ponto</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>Largura do ponto</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>Deslocamento (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>Comprimento (PPP)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>Número de linhas</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>Franzido</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de ponto</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>Comprimento (intervalo de pesponto)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>Espessura - título algodão</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>Cabos </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>Espessura - tex</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>Propriedades do estilo de ponto</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>O estilo de ponto deve ficar sobre um pesponto.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>Índice de propriedade de estilo de ponto inválido.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>Falha ao salvar: vários itens selecionados. Selecione apenas um.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>Falha ao salvar o arquivo STP. A propriedade de estilo de ponto selecionada não foi encontrada.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de ponto</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Ponto</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>Não é possível salvar a paleta personalizada.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>Pressione OK para escolher uma pasta onde salvar a paleta personalizada.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>Pressione Cancelar para fechar a caixa de cores.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>Salvar paleta personalizada</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>Nome da amostra de cor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>O arquivo de amostras termina dentro da cor %1.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>O arquivo de amostras é grande demais.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Salvar paleta</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>Arquivos de paleta (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>Falha ao carregar a paleta &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>O arquivo não é um arquivo de amostras: não começa nem com a versão 1 nem com a 2.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>A contagem de blocos do arquivo de amostras está danificada.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>O tipo de cor LAB não é suportado.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>Ele não contém nenhuma cor que este programa possa mostrar.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Não é possível gravar na pasta.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>O tipo de cor LAB não é suportado.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copiar para a paleta personalizada</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>Escolha &quot;Novo&quot; para excluir as amostras de cor personalizadas existentes.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>Escolha &quot;Adicionar&quot; para manter as amostras de cor personalizadas existentes.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   ADIC</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>Adicionar à paleta personalizada</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   EXCL</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Excluir cor</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>Salvar como paleta</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Redefinir paleta personalizada</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>Escolha &quot;Novo&quot; para excluir as amostras de cor existentes.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>Escolha &quot;Adicionar&quot; para manter as amostras de cor existentes.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>O tipo de cor LAB não é suportado.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>Arquivo ACO salvo com sucesso.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>Falha ao salvar o arquivo ACO. Tente novamente.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>Redefinir a paleta personalizada excluirá as amostras de cor existentes.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>Redefinir a paleta de cores personalizada?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>Encaixar</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flutuante</translation>
    </message>
</context>
<context>
    <name>VLDoubleSpinSlider</name>
    <message>
        <source>VLDoubleEditSlider</source>
        <translation>VLDoubleEditSlider</translation>
    </message>
</context>
<context>
    <name>VLDoubleSpinbox</name>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Insira um valor maior que 0.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>Mapa normal a partir da textura</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>VLPropertyWidgetT</name>
    <message>
        <source>Select All with Same Property</source>
        <translation>Selecionar tudo com a mesma propriedade</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> Pressione &quot;+&quot; para adicionar abas.</translation>
    </message>
</context>
<context>
    <name>VLSpinSlider</name>
    <message>
        <source>VLSpinSlider</source>
        <translation>VLSpinSlider</translation>
    </message>
</context>
<context>
    <name>VLSpoidColorPicker</name>
    <message>
        <source>Press ESC to exit Eyedropper.</source>
        <translation>Pressione Esc para sair do conta-gotas.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>O serviço web não indicou nenhuma página de download.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>A janela 3D não existe</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>O programa foi encerrado inesperadamente da última vez e um relatório de falha foi gravado (%1). Ele contém a versão do programa e o ponto do programa onde a falha ocorreu, nada do seu trabalho.

Enviar o relatório de falha ao fabricante para ajudar a corrigir o problema?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Brilho da grade 3D</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Eixos</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Linhas de grade</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Sobre o </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Inverter direção</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>Estender </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>Criar círculo</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>Criar polígono</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>Criar polígono interno</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>Criar retângulo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensão</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copiar para a paleta personalizada</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Redefinir paleta personalizada</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>Descreva o que você estava fazendo quando o problema ocorreu.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>Carregar pose e tamanho</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>Deseja carregar também o arquivo de pose e tamanho?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>Para o mesmo avatar</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>Para um avatar de outro tamanho</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>Selecione o tipo de carregamento de pose.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>Tamanho do avatar + rotação &amp;&amp; posição das articulações</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>Rotação das articulações</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>Animação de transição</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>Arquivo de vídeo Audio Video Interleave (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>Vários tamanhos selecionados - selecione apenas um.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>Nenhum tamanho selecionado - selecione um tamanho.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>Dividir linha</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>Dividir em duas linhas</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>Linha mais curta</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>Linha mais longa</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>Dividir por comprimento</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Comprimento do segmento</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>Inverter direção</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>Divisão uniforme</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>Número de linhas</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Comprimento total</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>A linha criada é curta demais.  Digite o comprimento novamente.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>A linha criada é curta demais.  Digite o número de segmentos novamente.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>Criar linha de costura</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>Distância de movimento</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>Distância movida</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Comprimento total</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>Captura de vídeo</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>Tamanho da janela do avatar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <source>702x1280 (9:16)</source>
        <translation>702x1280 (9:16)</translation>
    </message>
    <message>
        <source>460x854 (9:16)</source>
        <translation>460x854 (9:16)</translation>
    </message>
    <message>
        <source>768x1024 (3:4)</source>
        <translation>768x1024 (3:4)</translation>
    </message>
    <message>
        <source>480x640 (3:4)</source>
        <translation>480x640 (3:4)</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horário</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Sentido anti-horário</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>Captura de vídeo em plataforma giratória</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>Captura de vídeo com vista livre</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>Criar pence</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>Largura (esquerda)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>Largura (direita)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>Altura (acima)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>Altura (abaixo)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>A linha de comando de uma inicialização posterior do programa não é executada: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>não foi possível lê-la.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>&quot;%1&quot; é uma opção de teste, que só é executada pela própria linha de comando do programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>&quot;%1&quot; não é uma das opções que uma inicialização posterior transmite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>&quot;%1&quot; não é o caminho completo de um arquivo existente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; precisa do caminho completo de um arquivo existente, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; precisa do caminho completo de um arquivo de roupa (.zpac) ou PacX (.pacx) em uma pasta existente, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; com &quot;-Save_Images_In_8Directions&quot; precisa do caminho completo de uma pasta existente, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; precisa do caminho completo de um arquivo de imagem (.png, .jpg, ...) em uma pasta existente, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot; precisa de dois números inteiros de %2 a %3, não &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot; precisa de um número de %2 a %3, não &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; precisa de 2, 8 ou 25 tamanhos de quatro dígitos cada, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>A linha de comando do programa não é executada: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>ela pede para abrir mais de %1 arquivos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>&quot;%1&quot; é uma opção de teste, e os argumentos depois dela não são os que ela aceita.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>&quot;%1&quot; não é uma opção do programa.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>O programa já está em execução.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>O serviço web tem uma página para você:
%1

Abri-la no navegador?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>Cada início do programa funciona por conta própria, e um início posterior não pode passar seus arquivos a este: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>ela excede os %1 KB que um início pode passar.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>o programa que respondeu pertence a outro usuário.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>ele não respondeu. Talvez esteja sendo encerrado; inicie o programa novamente quando ele terminar.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>A linha de comando não foi passada ao programa em execução: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>um de seus argumentos está vazio.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>A linha de comando do programa não é executada: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; não é uma opção que o programa aceita depois de &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>não foi possível obter uma pasta de execução própria deste usuário: XDG_RUNTIME_DIR não indica nenhuma utilizável, e a da pasta temporária &quot;%1&quot; está ausente, é compartilhada ou pertence a outro usuário.</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>Nenhum serviço web está configurado para receber relatórios.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barra de ferramentas de simulação</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>Barra de ferramentas de seleção</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barra de ferramentas de alinhavo</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barra de ferramentas de posicionamento</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barra de ferramentas de movimento</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barra de ferramentas de fita do avatar</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barra de ferramentas de medição</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>Barra de ferramentas de edição 3D de moldes</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>Barra de ferramentas de costura 3D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barra de ferramentas de texturas/gráficos</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>Barra de ferramentas de passadoria</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barra de ferramentas de vivo</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barra de ferramentas de botões</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>Barra de ferramentas de captura</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>Barra de ferramentas de linha de base 3D</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barra de ferramentas de esboço</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barra de ferramentas de moldes</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>Barra de ferramentas de subcamadas</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barra de ferramentas UV</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barra de ferramentas de costura</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>Barra de ferramentas de fita de costura</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barra de ferramentas de pesponto</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barra de ferramentas de textura/gráficos</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>Barra de ferramentas de troca de tamanho</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Editor de variações de cor</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>Definir propriedades AVT.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>ID do avatar: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>Usando a pose antiga.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>A captura de vídeo só está disponível nos modos Simulação e Animação.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Alfinete</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>Selecionar tudo com a mesma propriedade</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>Ativar avatar</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Desativar avatar</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>Desativar vento</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Ativar vento</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>Desativar (somente molde)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>Desativar (molde &amp;&amp; costura)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Descongelar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>Ocultar molde 3D</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>Mostrar molde 3D</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>Mostrar grade de repetição da textura</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>Barra de encaixe esquerda</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>Barra de encaixe direita</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (Mostrar)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>Abrir / fechar</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>Mostrar / ocultar</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>Somente no modo Comentário.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Reinicie o programa para aplicar as alterações.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>Excluir fita de costura</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>Adicionar fita de costura</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Desativar (somente molde)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Desativar (molde &amp;&amp; costura)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Congelar</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    Plano</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Reforçar</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Quadrangular</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Triangular</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    Curvo</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    Ativar</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    Descongelar</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    Remover reforço</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>Quadrangular</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>Qualidade da simulação alterada para &quot;Completa&quot; para uma animação de alta qualidade.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>Disponha os moldes dentro das dimensões previstas do tecido.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>Uma animação está sendo gravada. Mudar para o modo selecionado interromperá a gravação. Deseja continuar?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>Este recurso só está disponível no modo Animação. Ir para o modo Animação?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>Este recurso só está disponível no modo Comentário.  Ir para o modo Comentário?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>Ponto de posicionamento</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volume de posicionamento</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>Outra tarefa ainda está em execução. Abra o arquivo quando ela terminar.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>Arquivo não encontrado - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>Importando AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>Importando DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>Nenhum avatar encontrado.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>Tipo de carregamento de pose</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>Nenhum arquivo de projeto (ZPRJ) indicado. Indique o caminho correto do arquivo de projeto nas configurações do usuário.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>Existe um arquivo de salvamento automático. Deseja recuperá-lo?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>Falha ao salvar o projeto: não foi possível criar uma pasta temporária.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>Falha ao salvar o arquivo ZPRJ</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>Não foi possível gravar estas partes:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>Falha ao salvar o projeto durante a compactação</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>Estes arquivos não foram encontrados e ficaram de fora do projeto salvo:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>Falha ao salvar a miniatura.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>Falha ao salvar o arquivo ZPrj - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Editor de propriedades</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>Apenas o último avatar adicionado será salvo. Para salvar todos os avatares, salve um arquivo de projeto.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>Salvar %1 ainda não está disponível.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>Sem permissão de gravação. Deseja ir para a pasta do usuário?</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>Nenhum dado de animação encontrado.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>Intervalo de reprodução inválido. Digite novamente os tempos inicial e final.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>A animação foi gravada para uma roupa com outro número de vértices e não pode ser exportada.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>Sem dados de animação.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>Falha ao salvar as imagens.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>Exportando LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>Falha ao exportar LXO.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>Sem dados de avatar</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>Salvar avatar</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>Selecionar avatar</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>Falha ao salvar o arquivo ZFAB.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>Falha ao salvar o arquivo SEW.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>Falha ao salvar o arquivo SST.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>Falha ao salvar o arquivo BTN.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>Falha ao salvar. Não há moldes.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>Falha ao salvar a miniatura</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Falha ao salvar a imagem</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>Arquivo não salvo. Deseja salvar?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>Sem permissão de gravação.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>Exportando DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>Falha ao abrir. Não há avatar.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Trocar tamanho</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>Defina a linha de demarcação.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>Digite apenas números</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>O instantâneo só está disponível quando a janela 3D está visível.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>Salvando imagem</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Não foi possível salvar o instantâneo em %1.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>Imagem de composição</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>A página da plataforma giratória não tem nome de arquivo.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>Falha ao criar a pasta %1.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>O tamanho de quadro %1 x %2 é pequeno demais.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>Salvando plataforma giratória</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>Falha ao copiar %1.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>Falha ao renderizar o quadro %1 da plataforma giratória.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>Falha ao salvar %1.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>Este programa não tem leitor para arquivos TCO.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>Este programa não tem leitor para arquivos Gerber, Lectra e Optitex: exporte o molde desse programa como DXF-AAMA e importe-o.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>As cenas LXO são gravadas para o renderizador externo: este programa não tem leitor que traga uma para a cena.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>As predefinições de ponto e de margem de costura são escolhidas na página de propriedades de um ponto ou de uma margem de costura.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>Este programa não tem leitor para arquivos deste tipo.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>Este estilo de pesponto já está na lista de estilos.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>%1 arquivos exportados, de %2 a %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>Falha ao salvar o arquivo PacX.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>Salvar arquivo de imagem</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>Não há nada para exportar: nenhuma peça de roupa ou forma com superfície está selecionada. Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>Gravados antes disso: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>Também gravados ao lado: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>A exportação também grava estes arquivos ao lado de %1, e eles já existem:
%2
Deseja substituí-los?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Falha ao exportar %1.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>O arquivo existente é mantido como estava.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>Mais %n linha de comando de inícios posteriores também foi recusada.</numerusform>
            <numerusform>Mais %n linhas de comando de inícios posteriores também foram recusadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>%n linha de comando de inícios posteriores não foi mantida: chegou enquanto %1 outras aguardavam.</numerusform>
            <numerusform>%n linhas de comando de inícios posteriores não foram mantidas: chegaram enquanto %1 outras aguardavam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>Falha ao ler o arquivo de projeção da câmera.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>Falha ao ler o arquivo de transformação da câmera.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>Só o primeiro arquivo que a linha de comando nomeia foi aberto: %n outro arquivo não foi.</numerusform>
            <numerusform>Só o primeiro arquivo que a linha de comando nomeia foi aberto: %n outros arquivos não foram.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>A pasta %1 não existe. Deseja ir para a pasta do usuário?</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>A linha de demarcação precisa de um número, não de &quot;%1&quot;. Ela continua em %2.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>A peça de roupa não tem partes de molde, por isso ficou fora do projeto salvo: seus tecidos, variações de cor e estilos não estão no arquivo. Um projeto guarda a peça de roupa assim que ela tiver uma parte de molde.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>Não há nada para exportar: a roupa não tem peças de molde. Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>A imagem é grande demais para ser mantida na memória.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>Não foi possível renderizar ou ler de volta a imagem de uma vista.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tecido</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de ponto</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Casa de botão</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>Ponto P</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>Volume P</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Roupa</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>Coordenação têxtil</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Molde</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>Movimento das articulações</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>Projeção da câmera</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>Transformação da câmera</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Surface Textures</source>
        <translation>Texturas de superfície</translation>
    </message>
    <message>
        <source>DXF-AAMA</source>
        <translation>DXF-AAMA</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>OBJ</source>
        <translation>OBJ</translation>
    </message>
    <message>
        <source>Collada</source>
        <translation>Collada</translation>
    </message>
    <message>
        <source>FBX</source>
        <translation>FBX</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Cache do Maya</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Cache de pontos 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    Cache MDD (padrão)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    Cache MDD (Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ como roupa</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>Contornos de moldes (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (seleção)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    Sequência OBJ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Janela 3D</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivisão</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Plataforma giratória</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>Vista livre</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Plataforma giratória para a web</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>Informações da roupa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>Selecionar/mover</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>Selecionar malha (retângulo)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>Selecionar malha (laço)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>Enrolar horizontalmente</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>Enrolar verticalmente</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>Alfinete (retângulo)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>Alfinete (laço)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>Excluir o alfinete selecionado</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>Excluir todos os alfinetes</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>Prender alfinete ao avatar</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>Prender todos os alfinetes ao avatar</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>Soltar alfinete do avatar</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>Soltar todos os alfinetes do avatar</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Passar</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Desativar (somente molde)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Desativar (molde &amp;&amp; costura)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Congelar</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    Descongelar</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Reforçar</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>Reforçar</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Quadrangular</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Triangular</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    Inverter normal</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    Redefinir posicionamento 2D (tudo)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    Redefinir posicionamento 2D (seleção)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    Redefinir posicionamento 3D (tudo)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    Redefinir posicionamento 3D (seleção)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    Inverter verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    Posicionar plano</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    Inverter direção de envolvimento</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    Sobrepor (abaixo)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    Sobrepor (acima)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    Sobrepor (lateral)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    Colar à superfície</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    Posicionamento dobrado</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>Excluir todos os avatares</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>Excluir todas as cenas/objetos</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Desativar avatar</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>Editar fita do avatar</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>Fita linear do avatar</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>Fita de circunferência do avatar</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>Ajustar todas as fitas ao avatar</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>Prender à fita do avatar</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>Editar medida</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>Medida simples com fita</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>Medida na superfície com fita</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>Medida de altura</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>Medida simples de circunferência</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>Medida de circunferência na superfície</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Editor de avatar</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Carregador de tamanho do avatar</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>Redefinir articulações</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>Reproduzir movimento</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>Propriedades do avatar</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>Criar modelo 3D do corpo</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>Editar fio do tecido</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>Definir subcamada</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>Atualizar moldes</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Editar molde</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>Transformar molde</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>Editar curvatura</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>Editar ponto de curva</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>Adicionar ponto/dividir linha</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>Editar canto arredondado</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>Converter em ponto de curva</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>Converter em ponto de segmento</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>Deslocar como linha interna</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Desdobrar</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>Colar espelhado</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>Copiar como molde</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>Copiar como forma interna</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>Clonar camada</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>Cortar &amp;&amp; costurar</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>Mesclagem simétrica</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>Remover simetria</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>Colar simétrico</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>Excluir todas as linhas de base</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>Polígono/linha interna</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>Retângulo interno</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>Círculo interno</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Pence</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Decalcar</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>Decalcar como molde</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>Decalcar como forma interna</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>Travar todos os moldes</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>Travar todas as linhas internas</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>Travar todas as formas internas</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    Sentido horário (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    Sentido horário (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    Sentido anti-horário (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    Sentido anti-horário (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Trazer para o primeiro plano</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar para o fundo</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>Editar costura</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>Costura por segmentos</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>Costura livre</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>Costura por segmentos 1 para N</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>Costura livre 1 para N</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>Verificar comprimento da costura</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>Inverter costura</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>Ativar costura (seleção)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>Desativar costura (seleção)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>Ativar costura (tudo)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>Editar alinhavo</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>Alinhavar</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>Alinhavar no avatar</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>Adicionar ponto ao molde no início</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>Adicionar ponto ao molde no fim</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>Aplicar a um novo estilo de ponto</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>Caneta livre</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>Caneta poligonal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Fita de costura</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>Voltar ao tecido básico</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Aplicar a um novo tecido</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>Transformar textura 2D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>Transformar textura 3D</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>Instantâneo da textura</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>Excluir textura</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>Inverter textura horizontalmente</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>Inverter textura verticalmente</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>Atualizar texturas</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>Gráfico (molde 2D)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>Gráfico (molde 3D)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>Duplicar no molde simétrico</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>Selecionar/mover botão</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>Abotoar</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>Editar vivo</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>Editar pesponto</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>Pesponto por segmentos</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>Pesponto livre</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>Editar UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>1/4x</source>
        <translation>1/4x</translation>
    </message>
    <message>
        <source>1/2x</source>
        <translation>1/2x</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Passo de quadros</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>Formatar fundo</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>Mostrar grade 3D</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>Mostrar grade 2D</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>Mostrar sombra 3D</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>Mostrar controlador de luz</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>Mostrar controlador de vento</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>Mostrar câmera</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>Mostrar taxa de quadros </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>Mostrar tamanho da janela 3D da roupa</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Costas</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vista 3/4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>Vista 1:1</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>Zoom no foco</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>Zoom em tudo</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>Ocultar molde</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>Mostrar todos os moldes 3D</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>Mostrar roupa</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>Mostrar pontos de pressão</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>Mostrar alfinetes</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>Mostrar nomes dos moldes</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>Mostrar linhas internas</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>Mostrar colagem/chanfro</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>Mostrar linhas de giz</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>Mostrar nome do molde</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>Mostrar anotações</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>Mostrar linha de base</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>Mostrar comprimento das linhas</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>Mostrar malha</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>Mostrar ponto de seleção</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>Mostrar fio do tecido</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>Mostrar margem de costura</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>Mostrar guia UV</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>Mostrar costura 2D</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>Mostrar comprimentos da costura 2D</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>Mostrar costura (seleção)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>Ocultar costura (seleção)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>Mostrar costura (tudo)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>Mostrar linhas de costura 3D</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>Mostrar fios 3D</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>Ocultar avatar</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>Mostrar todos os avatares</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>Mostrar avatar</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>Mostrar pontos de posicionamento</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>Mostrar volumes delimitadores</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>Mostrar articulações em raio X</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>Mostrar medidas do avatar</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>Mostrar fita do avatar</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>Mostrar texturas 2D</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>Mostrar pespontos 2D</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>Superfície dupla face</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>Mostrar botão</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>Mostrar vivo</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>Mostrar todos os vivos</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>Superfície com textura</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>Superfície monocromática</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malha</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>Superfície espessa com textura</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Transparent Surface</source>
        <translation>Superfície transparente</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>Mapa de tensão</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>Mapa de deformação</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Mapa de ajuste</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Esboço</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barra de ferramentas de simulação</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>Barra de ferramentas de seleção</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barra de ferramentas de alinhavo</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barra de ferramentas de posicionamento</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>Tecido 3D</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barra de ferramentas de movimento</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barra de ferramentas de medição</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barra de ferramentas de textura/gráficos</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>Tecido 3D</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>Barra de ferramentas de dobra/passadoria</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barra de ferramentas de botões</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barra de ferramentas de vivo</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>Barra de ferramentas de giz</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barra de ferramentas de esboço</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barra de ferramentas de fita do avatar</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>Fita do avatar</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barra de ferramentas de moldes</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barra de ferramentas UV</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>Barra de ferramentas de subcamadas</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barra de ferramentas de costura</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>Linha de costura 2D</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>Barra de ferramentas de fita de costura</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barra de ferramentas de pesponto</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>Ponto 2D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barra de ferramentas de texturas/gráficos</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>Tecido 2D</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>Janela 3D da roupa</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>Janela 2D de moldes</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>Restaurar o layout padrão</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Brilho da grade 3D</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>Encaixar no molde</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>Encaixar na grade</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Propriedades da simulação</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>Propriedades do mapa de tensão/deformação</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>Propriedades da janela 2D de moldes</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>Coordenadas de tela</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>Coordenadas locais</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>Coordenadas globais</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Configurações do usuário</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>P&amp;&amp;R</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>Novidades do VD5</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Novos recursos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>Editar molde 3D</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>Editar giz</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Giz</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>Pesponto da linha de costura</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Seleção múltipla</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>Alfinetes múltiplos</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>Medida de circunferência</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>Medida simples de circunferência</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>Fita métrica</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>Fita métrica simples</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>Excluir todos os alfinetes dos moldes selecionados</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>Criar alfinete</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>Atualizar todos os vivos</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>Destravar botão</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Ativar vento</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>Propriedades do vento</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>Excluir esboço</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>Excluir linha de esboço</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>Excluir ponto de esboço</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Excluir ponto</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>Alinhar ao eixo X</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Alinhar ao eixo Y</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Excluir linha</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>Excluir costura</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>Zoom na seleção</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>Converter em furo</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>Converter em forma interna</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>Converter em forma interna</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>Excluir todos os pespontos</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>Excluir todos os pontos</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>Excluir fita de costura</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>Distância entre partículas</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Força da dobra</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ângulo da dobra</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Renderização da dobra</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>Gizmo de escala</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>Cor vermelha</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>Cor da linha de costura</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>Inserir nota</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>Definir como botão predefinido</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>Animação de avatar/roupa</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Cache do Maya (2009 e anteriores)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>Cenas/objetos</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>Alvo de morphing</translation>
    </message>
    <message>
        <source>STL</source>
        <translation>STL</translation>
    </message>
    <message>
        <source>    TRZ</source>
        <translation>    TRZ</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>Barra de salvamento de arquivos</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>Cor de fundo 3D</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>Tutorial em coreano</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>Alternar janela</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>Mostrar imagem de fundo</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>Mostrar nota</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>Somente molde</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>Solidificar todos os moldes</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>Desenhar linha de corte</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>Editar linha de corte</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>Mostrar costura (molde)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>Ocultar costura (molde)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>Desativar costura (molde)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>Ativar costura (molde)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>Excluir sobreposição de estampa</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>Criar ponto nas formas selecionadas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>Atualizar página de renderização</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>Salvar imagem da renderização</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>Costura 3D</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>Edição 3D de moldes</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>Barra de ferramentas de sincronização</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>Edição de linhas 2D</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>Criação de moldes 2D</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>Barra 2D</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>Simulação da animação</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>Exibição de objetos da animação</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>Barra de ferramentas de aviamentos 3D</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>CAD 2D</translation>
    </message>
    <message>
        <source>    Gerber</source>
        <translation>    Gerber</translation>
    </message>
    <message>
        <source>    Lectra</source>
        <translation>    Lectra</translation>
    </message>
    <message>
        <source>    Optitex</source>
        <translation>    Optitex</translation>
    </message>
    <message>
        <source>    Letra</source>
        <translation>    Letra</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>Captura em filme</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>Ativar todos os moldes com linhas de costura</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>Mostrar comprimentos das linhas</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>Editor de tamanho do avatar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>Renderizar com HQRender</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>Mudar para forma interna</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>Ativar somente as linhas de costura visíveis </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>Molde com linhas de costura</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>Congelar molde com linhas de costura</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>Ativar todas as linhas de costura</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>Criador de arquivos ACC</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>definir modo do gizmo</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>Definir modo do gizmo</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>Barra livre</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>Congelar com linhas de costura</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>Descongelar com linhas de costura</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>Corte com laço</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>Excluir medida</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>Criar barra nas formas selecionadas</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>Ferramenta de seleção de pontos</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>Ferramenta de alfinetes em pontos</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>Excluir linha de base</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>Janela de propriedades múltiplas</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>Salvar grupo de pontos</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>Mostrar fio do tecido</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>Editar posicionamento no tecido</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>Envolver para cima</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>Envolver para baixo</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>Envolver uniformemente</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>Estéreo 3D</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>Mudar para a ferramenta de edição</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>Ícone da roupa</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>Ícone do avatar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>Importar (adicionar)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Captura de vídeo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>Roupa 3D</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Alfinete</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    Posicionamento inverso</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>Molde 2D</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Travar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Tipo de reprodução</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>Costura</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiais</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>Pesponto</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Ponto de vista</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>Estilo de renderização do avatar</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>Estilo de renderização da roupa 3D</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>Barras de ferramentas 2D</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>Barras de ferramentas 3D</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Qualidade da simulação</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Gizmo</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>Navegador de objetos</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>Criando o vídeo de pré-visualização...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>Não é possível salvar o arquivo de vídeo: não há codec.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>Salvando vídeo...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>Nenhum site está definido para esta instalação, então a página não pode ser aberta. Uma instalação indica seu site com a linha &quot;site : &lt;host&gt;&quot; em %1.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>O endereço que esta instalação informa para a página não é um endereço web, então a página não pode ser aberta. Os endereços são as linhas &quot;chave : valor&quot; de %1.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
</context>
</TS>
