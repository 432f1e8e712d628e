<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>Falha ao carregar os dados de tamanho.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>Tipo de elemento inválido</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não é possível ler o arquivo %1:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>Salvar animação</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Carregando animação</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Falha ao carregar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>Carregando movimento</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>Não há avatar para reproduzir o movimento.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>Nenhuma articulação do movimento tem o nome de uma articulação do avatar.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Falha ao carregar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Nenhum avatar correspondente.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>Salvando movimento</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>Nenhum dado de movimento do avatar encontrado.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>Versão de arquivo anterior. O arquivo pode não ser compatível com esta versão.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>Falha ao carregar o arquivo de pose: a versão do arquivo é inválida.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>Falha ao carregar o arquivo de tamanho do avatar. Caminho de arquivo inválido.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>Falha ao carregar o arquivo de tamanho do avatar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>O arquivo não existe ou está vazio.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>Não contém nenhum esqueleto: este não é um arquivo de movimento BVH.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>O movimento está truncado ou danificado.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>Falha ao carregar. O arquivo de pose lista %1 articulações; um avatar comporta no máximo %2.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>Falha ao salvar o arquivo de tamanho do avatar. Nenhum dado de espaço do corpo encontrado.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>Falha ao salvar o arquivo de tamanho do avatar. Controlador de pele principal não indicado.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>Dados de tamanho do avatar inválidos.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>O clique não pegou nenhum ponto do corpo, então a fita de circunferência iniciada foi abandonada com seus pontos. Clique em três pontos do corpo para criar a fita.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>Selecione um estilo de botão.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>Selecione um estilo de casa de botão.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>Botões/casas de botão abotoados não podem ser movidos.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>Não é possível abotoar. Ajuste a posição de fixação.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: falha ao criar a textura.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Falha ao carregar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>O arquivo existente é mantido como estava.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>Falha ao salvar o arquivo de estilo</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>Falha ao ler o arquivo de botão. Erro ao descompactar</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, log=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>Falha ao ler o arquivo de casa de botão - erro ao descompactar - %1, log=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>Falha ao ler o arquivo de botão - erro ao descompactar</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - erro ao descompactar - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>Lista de vértices representativos</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>Lendo arquivo COLLADA</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>Carregando materiais</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Carregando formas</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>Carregando transformações</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Carregando controladores</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Construindo o grafo de cena</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Otimizando a geometria</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>Falha ao carregar o arquivo COLLADA.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>O arquivo está vazio ou não pode ser lido.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>O XML está truncado ou malformado: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>Não contém nenhuma cena.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>A cena faz referência a uma cena visual que o arquivo não contém.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>Falha ao carregar o arquivo de animação. A roupa tem outro número de vértices.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Falha ao exportar %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>Não foi possível ler a imagem %1: %2 não foi gravado.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>Não foi possível criar a imagem %1 a partir de %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>Não foi possível gravar a imagem %1: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>Criando o importador FBX</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>Falha na inicialização do importador FBX</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>Criando a cena FBX</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>Falha ao carregar a cena FBX.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Carregando formas</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Carregando controladores</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Falha ao carregar. O arquivo não tem nenhum nó de malha.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Construindo o grafo de cena</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>Falha ao carregar. O arquivo não existe.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>Falha ao carregar. O arquivo está vazio.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>Falha ao carregar. Este não é um arquivo FBX.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>Falha ao carregar. Arquivo corrompido: o arquivo FBX está truncado ou danificado.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Exportando cache de vértices</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>O arquivo de animação do cache de vértices não existe.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>Exportar vértices do tecido</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>Exportar normais do tecido</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>Exportar coordenadas de textura do tecido</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>Exportar índices do tecido</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>Exportar pele do avatar</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>Exportar vértices da malha</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>Exportar normais da malha</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>Exportar coordenadas de textura da malha</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>Exportar índices da malha</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>Exportar índices</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>Alguns nomes contêm caracteres de controle ou são mais longos do que os leitores de FBX guardam (%1 bytes); eles são gravados com _ no lugar desses caracteres e cortados nesse comprimento:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>Importando arquivo xTex...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Falha ao carregar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Não foi possível criar uma pasta temporária para ele.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>Falha ao ler o arquivo de tecido.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o arquivo de cache %1: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>Não é possível gravar o cache convertido %1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>O arquivo de cache %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>O arquivo de cache %1 não está em nenhum formato legível.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>O cache do Maya %1 não tem arquivos de dados.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>O cache não tem o canal %1.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>O cache de pontos não contém amostras.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>O canal de cache %1 não contém amostras.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>O cache de pontos não tem amostra em %1 s.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>O cache de pontos contém pontos diferentes dos da malha.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>O canal de cache %1 não tem amostra em %2 s.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>O canal de cache %1 contém pontos diferentes dos da malha.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>Apenas um cache de pontos é lido por quadro.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>Não há pasta temporária para converter o cache.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>Não é possível converter para a taxa de quadros %1.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>O cache não é um cache de pontos.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>Os quadros do cache de pontos vão além do que um cache do Maya pode conter.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>O cache não é um cache do Maya.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>O canal de cache %1 é longo demais para um cache de pontos.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>O canal de cache %1 não tem amostra no quadro %2 para converter.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>O arquivo não é um arquivo FBX binário.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>Os registros FBX binários estão danificados.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>O arquivo não contém registros FBX.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>Os registros FBX ASCII estão danificados perto do byte %1.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>O arquivo declara uma matriz maior do que seus dados comportam.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>Os registros do arquivo estão aninhados profundamente demais.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>O arquivo contém uma matriz compactada que não se descompacta no seu comprimento.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>Somente a forma binária do FBX pode ser gravada.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>A pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>O exportador não foi inicializado com um arquivo.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>Não foi possível ler a imagem %1.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>A unidade do arquivo não é um comprimento em que uma cena é medida.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>Formato de arquivo desconhecido.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>O importador não foi inicializado com um arquivo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>O arquivo está danificado: a biblioteca FBX falha ao lê-lo.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>Não foi possível ler o arquivo em %1 segundos com a memória permitida.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>O arquivo contém dados inconsistentes.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>O conteúdo a armazenar está ausente ou vazio.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>Não foi possível ler o conteúdo: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>Não foi possível gravar o cabeçalho do arquivo.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>O conteúdo é longo demais para o arquivo.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>O dispositivo gráfico atual não suporta shaders.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>O dispositivo gráfico atual não suporta mapas de sombra.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>O dispositivo gráfico atual não suporta mapas normais.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>O dispositivo gráfico atual não suporta buffers de vértices.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>Luz direcional</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>Luz pontual</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>O arquivo não é uma descrição de cache do Maya.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>Não é possível ler a descrição do cache do Maya: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>nenhuma descrição de cache</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>O arquivo de cache do Maya está danificado: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>ele não começa com um grupo de blocos</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>um bloco passa do fim do arquivo</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>um bloco passa do seu grupo</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>há amostras antes do cabeçalho</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>o tamanho de um canal não é um número</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>dados de canal sem nome, tamanho ou tempo</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>o canal &quot;%1&quot; contém menos valores que o seu tamanho</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>ele não tem cabeçalho</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superfície</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadrilátero</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>Falha ao ler a predefinição de pontos múltiplos.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>Falha ao ler a predefinição de pontos múltiplos. Erro ao descompactar.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>Exportando OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>Exportando MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>Alguns nomes contêm quebras de linha ou outros caracteres de controle, que uma linha de arquivo OBJ não pode conter; eles são gravados com _ no lugar:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Falha ao exportar %1.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>Não foi possível criar uma pasta temporária para os seus arquivos.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>Não foi possível copiar a imagem %1 ao lado dele: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>Carregando OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Falha ao carregar. A escala de importação deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>Falha ao carregar. O arquivo OBJ está truncado: a última linha está incompleta.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>O arquivo OBJ pode estar truncado: a última linha não tem fim de linha. Verifique se a malha está completa.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>Nenhum dado de objeto encontrado. Verifique o arquivo OBJ.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>Falha ao carregar o arquivo OBJ. Nenhum dado de posição encontrado.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>Índices de posição e de TEXCOORD incompatíveis. Algumas imagens de textura podem não carregar corretamente.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Falha ao carregar. Nesta escala de importação a malha passaria de 10 km.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>Falha ao carregar o arquivo OBJ. Ele não pode ser aberto ou o arquivo compactado não contém nenhum arquivo OBJ.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>Importar o que ele contém?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>Alguns nomes contêm caracteres que um arquivo PacX não pode guardar; eles são gravados com %1 no lugar:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>Violação da especificação PacX - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>GID da linha: </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>Nome do molde: </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>Violação da especificação PacX - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>GID da forma interna: </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>Dados de elemento de linha inválidos - GID da linha: </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. Os moldes que incluem pontos não serão carregados.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>Não foi possível gravar o arquivo de molde.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>Ele contém comprimentos que não são números ou que excedem qualquer peça de roupa: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>Ele não contém nenhuma peça que possa ser criada.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>Não é possível ler o arquivo %1:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>Dois pontos consecutivos se cruzam. Remova um ponto.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Molde:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>Os pontos estão próximos demais. Mova ou remova um ponto.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>Linhas e/ou pontos estão próximos demais. Afaste-os.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>Os furos não devem se sobrepor.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>Os furos devem ficar dentro de um molde.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>Os gráficos devem ficar dentro de um molde.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>Contornos de moldes e/ou furos se cruzam.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>As linhas internas não podem sobrepor o contorno do molde.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>A peça &quot;%1&quot; mede %2 mm e seu tecido tem %3 vértices, mais do que os %4 que uma peça pode ter.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>A peça &quot;%1&quot; mede %2 mm: com malha a uma distância entre partículas de %3 mm, seu tecido poderia ter até %4 vértices, mais do que os %5 que uma peça pode ter. O arquivo está em uma unidade diferente de milímetros?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>Juntas, as %1 peças do arquivo poderiam ter até %2 vértices em seu tecido a uma distância entre partículas de %3 mm, mais do que os %4 que as peças de um arquivo podem ter. O arquivo está em uma unidade diferente de milímetros?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>Sincronização: início</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>Sincronização: recriar tecido</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>Sincronização: concluída</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>O estilo de ponto deve ficar sobre pespontos.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>O estilo de ponto deve ficar sobre pontos de linha de costura.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>O segmento é curto demais. Coloque o ponto mais adiante na linha.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>Segmentos e/ou pontos do molde se cruzam. Afaste-os.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>Você não pode escolher os contornos de um furo para o corte.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>Usar a função Cortar removerá automaticamente a simetria. Deseja continuar?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>Clique dentro de um molde.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>O tecido deve ser aplicado sobre moldes.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>Copie primeiro um molde ou uma forma.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>É preciso selecionar um molde para a cópia simétrica.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>Este molde já está simétrico. Remova a simetria e tente novamente.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>É preciso selecionar o molde para a cópia simétrica.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>Linha de costura sobreposta.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>Nome da costura:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>Os segmentos do molde estão próximos demais. Afaste-os (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>Os contornos dos moldes se cruzam. Diminua a distância entre partículas (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>Nome do molde: %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>A diferença entre as linhas de costura é desproporcional, ou há uma sobreposição incomum de linhas de costura.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>Os estilos de ponto só podem ser aplicados com as ferramentas de pesponto sobre pespontos e/ou pontos de linha de costura</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>Coloque sobre um botão 3D.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>Coloque sobre uma casa de botão 3D.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>A textura deve ser aplicada sobre moldes.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>Não é possível desdobrar a forma na linha selecionada.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>Não é possível espelhar a forma na linha selecionada.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>Simetria removida devido a um erro anormal.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>Não é possível criar moldes com linhas abertas.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>Não é possível criar a forma interna.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>Não é possível desdobrar a forma na linha selecionada.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>Os estilos de botão %1 não estão na biblioteca: seus botões usam o estilo padrão.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>Falha ao carregar o arquivo AMX.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>Falha ao carregar o arquivo PacX</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>Todas as linhas de costura serão excluídas. O arquivo PAC não é compatível com a versão atual. Deseja continuar?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>Todas as linhas de costura serão excluídas. O arquivo DXF não é compatível. Deseja continuar?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>Atualizar DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>Não foi possível salvar a foto da câmera.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>Falha ao carregar o arquivo AMX. Ele não contém nenhuma peça que possa ser criada.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>Esta etapa recria o tecido da roupa, o que exclui sua animação gravada; Desfazer não traz a gravação de volta. Deseja continuar?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>Não foi possível cortar os moldes. Ajuste a linha de corte (linha interna).</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>Este software só suporta o formato DXF-AAMA. O arquivo de molde carregado não é DXF-AAMA.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato de arquivo inválido.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>Molde inválido.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>Carregando moldes..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>Deseja remover os tecidos redundantes?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>Falha ao carregar. Forma inválida. GID do molde/forma interna = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>Uma peça precisa de um nome.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>Um nome de peça tem no máximo %1 caracteres; este tem %2.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Um nome de peça não pode conter quebras de linha, tabulações ou outros caracteres de controle.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>Um nome de peça não pode conter caracteres que não representam nenhum caractere.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>O vivo selecionado está corrompido. Este vivo será excluído.</translation>
    </message>
</context>
<context>
    <name>PlacementOnFabricAction</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>yd</translation>
    </message>
</context>
<context>
    <name>PointCache2</name>
    <message>
        <source>The file is not a point cache 2 file.</source>
        <translation>O arquivo não é um arquivo de cache de pontos 2.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>O arquivo de cache de pontos tem a versão %1; somente a versão 1 é lida.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>O cabeçalho do arquivo de cache de pontos está danificado.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>O arquivo de cache de pontos termina antes da sua última amostra.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Reinicie o programa para aplicar as alterações.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>Lado da costura</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>Lado oposto</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fora</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodão</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>Jeans</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Couro</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>Corta-vento</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>Poliéster (enchimento)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>Não foi possível criar o arquivo: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Não foi possível gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>Não foi possível colocar o arquivo no lugar: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>Não foi possível reler o arquivo gravado: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>Falha ao ler o arquivo ZPrj: o arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>Falha ao salvar o arquivo AVT.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>Arquivo inválido. Nome de articulação incompatível.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>Dados do avatar não encontrados.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>Falha ao carregar o acessório.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Falha ao carregar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Nenhum avatar correspondente.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>Caminho do arquivo ACC inválido.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>Carregando mapa ACC</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Carregando animação</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>Salvando animação</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>Caminho do arquivo de cabelo do avatar inválido.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>Caminho do arquivo do sapato esquerdo do avatar inválido.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>Caminho do arquivo do sapato direito do avatar inválido.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>Caminho do arquivo de tamanho do avatar inválido.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>Caminho do arquivo de volume delimitador de posicionamento inválido.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>Caminho do arquivo de pontos de posicionamento inválido.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>Caminho do arquivo de pose inválido.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>Falha ao ler o metarquivo do avatar - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>Nenhum avatar encontrado.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Falha ao carregar. A escala de importação deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>Carregando OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Carregando STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>Falha ao carregar o avatar - sem controlador de pele do corpo.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>Falha ao carregar o avatar.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>Carregar arquivo FBX</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>Erro no nó raiz.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Falha ao carregar. O arquivo não tem nenhum nó de malha.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>Falha ao carregar o arquivo. Número de vértices diferente. Verifique se o objeto e o cache de vértices têm o mesmo número de vértices.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Importar cache do Maya</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>Arquivo XML não encontrado. Não foi possível carregar corretamente os dados de animação.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>O tempo inicial ou final contém um valor negativo.
Só são aceitos valores não negativos para esses tempos.
Para deslocar os valores para não negativos, pressione SIM.
Caso contrário, pressione NÃO e a importação será cancelada.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>Falha ao carregar o arquivo XML. Os dados de entrada são inválidos.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Falha ao carregar o arquivo.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>Falha ao carregar os dados de cache. Os tempos inicial e final são iguais.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Importar cache de pontos</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>Importar cache MDD</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>Carregando roupa</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>Falha ao carregar o arquivo ZPAC.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>Falha ao carregar o arquivo PAC.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>Arquivo corrompido.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>Este arquivo foi criado em uma versão muito antiga. Por segurança, faça o caimento dos moldes de novo com a função &quot;Inicializar posicionamento dos moldes&quot; se eles tiverem formas internas como bolsos ou botões.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>Não é possível ajustar a roupa ao avatar. Dados de tamanho do avatar não encontrados. Carregue os dados de tamanho do avatar.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>Não foi possível gravar as peças da roupa.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>Salvando arquivo da roupa</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>Falha ao salvar o arquivo PAC.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Não foi possível criar uma pasta temporária para ele.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>Falha ao salvar o arquivo ZPAC durante a compactação</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>Falha ao salvar o arquivo ZPAC na criação do cabeçalho</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>Estes arquivos não foram encontrados e ficaram de fora da roupa salva:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>Falha ao ler o metarquivo do projeto - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>Falha ao ler o arquivo de projeto - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>Falha ao carregar o arquivo de projeto. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>Falha ao ler o arquivo AVT.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>O projeto usa estes arquivos externos:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>Incompatível com o avatar atual.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>Alguns botões ou casas de botão deste arquivo indicam um estilo que o arquivo não contém: eles ficam com o estilo padrão.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>Falha ao ler o arquivo de projeto.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>Este não é um arquivo de projeto: é um arquivo .%1.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>Este não é um arquivo de projeto.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>Falha ao carregar. Este não é um arquivo de avatar: é um arquivo .%1.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>Falha ao ler o arquivo de avatar.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>Suas faces não formam nenhum triângulo.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>O arquivo não contém nenhum corpo movido por um esqueleto.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>Seus nós colocam o corpo fora de qualquer cena: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>Falha ao carregar. Este não é um arquivo de roupa: é uma imagem (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>Falha ao carregar. Este não é um arquivo de roupa: é um arquivo de texto.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>Falha ao carregar. Este não é um arquivo de roupa.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>Falha ao carregar. Este não é um arquivo de roupa: é um arquivo .%1.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>O conteúdo compactado está truncado ou danificado.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>Falha ao carregar. Este não é um arquivo de roupa: seu arquivo compactado não contém nenhuma roupa.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>O primeiro registro da roupa está truncado ou danificado.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>O histórico de salvamento da roupa está danificado.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>O arquivo termina antes da roupa: ele foi truncado.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>Não é possível ler uma parte da roupa (peças, costuras ou aviamentos): o arquivo está danificado.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>Falha ao salvar o arquivo ZPAC</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>O arquivo existente é mantido como estava.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>Falha ao ler o arquivo de projeto - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>Falha ao carregar o objeto de cena.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>O arquivo está truncado: termina antes do último dos %1 quadros que seu cabeçalho conta.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>Este não é um arquivo de acessório: é um arquivo .%1.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>O arquivo de mapeamento %1 não se ajusta ao avatar.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>Falha ao ler a predefinição de margem de costura. Erro ao descompactar.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>Não foi possível ler a predefinição de margem de costura %1.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>O registro está incompleto ou danificado.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Otimizando a geometria</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>Atualizando a geometria</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>As linhas internas selecionadas devem formar uma única linha contínua.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>A linha interna deve cruzar o contorno do molde.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>A linha interna não pode cruzar a si mesma.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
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
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>Falha ao salvar a predefinição de ponto (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>Falha ao salvar a predefinição de ponto durante a compactação.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>Falha ao salvar a predefinição de ponto (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodão</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Poliéster</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seda</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>Falha ao ler a predefinição de ponto - erro ao descompactar</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Carregando STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>Falha ao carregar. Arquivo corrompido. Nenhuma faceta do arquivo STL tem três vértices distintos.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>Falha ao carregar. Arquivo corrompido. O arquivo STL termina dentro de uma faceta: nenhum laço é fechado por &quot;endloop&quot;.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Falha ao abrir o arquivo.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Falha ao carregar. A escala de importação deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>Falha ao carregar. Arquivo corrompido. O %1 na linha %2 do arquivo STL não contém três números.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Falha ao carregar. Nesta escala de importação a malha passaria de 10 km.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>Falha ao carregar. O arquivo STL está truncado: termina antes da linha &quot;endsolid&quot;.</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>Falha ao carregar. STL binário não suportado - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>O ponto pode aparecer com forma errada nos cantos dos moldes. Ajuste o valor de deslocamento do estilo de ponto.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>Falha ao salvar a predefinição de propriedades do estilo de ponto.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>Falha ao salvar a predefinição de propriedades do estilo de ponto durante a compactação.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>Falha ao salvar a predefinição de estilo de ponto (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>O arquivo existente é mantido como estava.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>Falha ao ler a predefinição de estilo de costura.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>Falha ao ler a predefinição de estilo de costura. Erro ao descompactar.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>Carregando materiais</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion ou FbxSkin::eBlend não é suportado.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>Carregando vértices</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>Não foi possível gravar o relatório de erro: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>Capture esta tela. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>O programa encontrou um erro inesperado e precisa ser fechado. Pedimos desculpas pelo transtorno. Envie o relatório de erro ao suporte para resolver o problema (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>Falha na função de salvamento. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>Não foi possível criar o arquivo compactado.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>Não foi possível adicionar %1 ao arquivo compactado.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>Não foi possível concluir o arquivo compactado.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>O conteúdo ocuparia mais espaço do que o disco tem livre.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Não foi possível gravar o conteúdo na pasta temporária do programa.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>O arquivo compactado não contém nenhum arquivo.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>O arquivo compactado não indica nenhum arquivo que o programa possa extrair.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>Não é possível ler o arquivo compactado: o arquivo está truncado ou danificado.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>Uma parte do arquivo compactado está danificada.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>O arquivo compactado contém mais de %1 arquivos, mais do que o programa aceita de um único arquivo.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>O arquivo compactado se descompacta em mais de %1, mais do que o programa aceita de um único arquivo.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>O índice de articulação 0 é menor que zero.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>O índice de articulação 1 é menor que zero.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>Salvando projeção da câmera</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>Carregando projeção da câmera</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>Salvando transformação da câmera</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>Carregando transformação da câmera</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>Falha ao carregar. Caminho de arquivo inválido.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>O programa não tem permissão para ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>O arquivo está truncado: termina antes do fim do seu conteúdo.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Não foi possível gravar o conteúdo na pasta temporária do programa.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Falha ao carregar o arquivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>Falha ao inicializar o carregador DXF.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n linha está fora de qualquer peça: as linhas de base só são desenhadas sobre peças.</numerusform>
            <numerusform>%n linhas estão fora de qualquer peça: as linhas de base só são desenhadas sobre peças.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>Este é um arquivo DXF binário, que não pode ser lido; salve-o como arquivo DXF ASCII e importe esse.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>Falha ao carregar o arquivo DXF.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>a seção ENTITIES</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>o bloco &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>O arquivo está danificado em %1: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>O tamanho base %1 não é nenhum dos tamanhos do arquivo; %2 é usado no lugar.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>Nesta escala de importação o molde chegaria a %1 m da origem do desenho, além dos 10 km dentro dos quais cabe qualquer roupa.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>O molde chega a %1 m da origem do desenho, além dos 10 km dentro dos quais cabe qualquer roupa. O arquivo está em uma unidade diferente de milímetros?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>O arquivo não contém nenhuma seção DXF.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>O arquivo está danificado: uma posição nele não é um número.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>O arquivo está truncado: termina antes do fim do seu conteúdo.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>ela não tem linha de corte fechada nem linha de costura</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>seu contorno volta sobre si mesmo</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>seu contorno tem menos de 3 pontos</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>pontos do seu contorno estão sobrepostos</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>linhas ou pontos do seu contorno estão próximos demais</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>seu contorno cruza a si mesmo</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Peça %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>Nenhuma peça do arquivo pôde ser importada.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>Parte do arquivo não foi importada:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>&quot;%1&quot; não tem o tamanho %2: ali mantém a forma do tamanho base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>Tamanho %1 de &quot;%2&quot;: seu contorno não corresponde ao do tamanho base; ali a peça mantém a forma do tamanho base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>Tamanho %1 de &quot;%2&quot;: algumas linhas internas não correspondem às do tamanho base; ali elas mantêm sua forma.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>Peça sem nome %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>Falha ao carregar o arquivo de imagem. Profundidade de cor não suportada (48 ou 64 bits).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>Falha ao criar a textura OpenGL.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>Falha ao alterar a cor da textura - memória insuficiente.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>Não é possível criar a imagem do ponto: o comprimento do ponto e a espessura da linha devem ser maiores que zero, e o espaço entre os pontos não pode ser menor que zero.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>Não é possível criar a imagem do ponto: nenhuma imagem foi indicada.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>Não é possível criar a imagem do ponto: a imagem %1 não existe.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>Não é possível criar a imagem do ponto a partir de %1: não é um tipo de imagem que o programa consiga ler.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>Não é possível criar a imagem do ponto a partir de %1: não é possível ler a imagem; o arquivo pode estar danificado.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>Não é possível criar a imagem do ponto a partir de %1 com este comprimento do ponto e esta espessura da linha: ela ficaria grande demais, ou pequena demais para ser exibida.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>Não é possível criar a imagem do ponto a partir de %1: imagens de %2 bits por pixel não podem ser usadas. Salve a imagem com 8 bits por canal de cor e escolha-a novamente.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>Não é possível criar a imagem do ponto a partir de %1: não é possível converter suas cores.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>Não é possível salvar a imagem do ponto como %1.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>Tipo de arquivo de imagem não suportado: </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Não foi possível gravar a imagem.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>Falha ao carregar a imagem &quot;%1&quot;.
Ela está danificada ou truncada, ou é maior do que o programa aceita.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>Seus elementos estão aninhados em mais de %1 níveis, mais do que o programa aceita de um único arquivo.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>Erro de análise na linha %1, coluna %2:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>Falha ao criar a lista de chamadas GL.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Falha ao carregar. Arquivo corrompido.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>Carregar volume delimitador de posicionamento</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Falha ao carregar. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>Carregar pontos de posicionamento</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>Falha ao carregar o arquivo de posicionamento. O arquivo foi criado em uma versão mais recente.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>Falha ao salvar %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Não há espaço livre na pasta temporária. Libere espaço ou selecione outra pasta para salvar os arquivos temporários.  O programa precisa de uma pasta temporária para funcionar corretamente.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Acesso negado à pasta temporária. Selecione outra pasta para salvar os arquivos temporários.  O programa precisa de uma pasta temporária para funcionar corretamente.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Pasta temporária</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>Não há espaço livre em - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>Sem permissão de leitura/gravação em - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>Falha ao carregar a imagem &quot;%1&quot;.
Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>A cor da imagem permanece como estava.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>Nenhum relevo é criado a partir dela.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Exportando cache de vértices</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>Caimento</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>Botões com comprimentos de linha negativos podem deixar a simulação instável. Deseja continuar?</translation>
    </message>
</context>
</TS>
