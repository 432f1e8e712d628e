<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>사이즈 데이터를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>잘못된 요소 유형</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>애니메이션 저장</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>애니메이션 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>모션 불러오는 중</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>평면</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>모션을 재생할 아바타가 없습니다.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>모션의 관절 중 아바타 관절과 이름이 같은 것이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>일치하는 아바타가 없습니다.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>모션 저장 중</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>아바타 모션 데이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>파일 버전이 낮아 이 버전과 호환되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>파일 버전이 잘못되어 포즈 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>아바타 사이즈 파일을 불러오지 못했습니다. 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>아바타 사이즈 파일을 불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>파일이 없거나 비어 있습니다.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>스켈레톤이 없습니다: BVH 모션 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>모션이 잘렸거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>불러오지 못했습니다. 포즈 파일에 관절이 %1개 있으며, 아바타는 최대 %2개까지 가질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>아바타 사이즈 파일을 저장하지 못했습니다. 바디 공간 데이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>아바타 사이즈 파일을 저장하지 못했습니다. 메인 스킨 컨트롤러가 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>아바타 사이즈 데이터가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>클릭한 곳에 몸의 점이 없어 시작한 둘레 테이프를 그 점들과 함께 취소했습니다. 테이프를 만들려면 몸 위의 세 점을 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>단추 스타일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>단춧구멍 스타일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>잠근 단추/단춧구멍은 이동할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>잠글 수 없습니다. 바인드 위치를 조정하십시오.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: 텍스처를 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>해당 위치의 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>스타일 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>단추 파일을 읽지 못했습니다. 압축 해제 오류</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, 로그=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>단춧구멍 파일을 읽지 못했습니다 - 압축 해제 오류 - %1, 로그=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>단추 파일을 읽지 못했습니다 - 압축 해제 오류</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - 압축 해제 오류 - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>대표 정점 목록</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>COLLADA 파일 읽는 중</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>재질 불러오는 중</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>도형 불러오는 중</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>변환 불러오는 중</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>컨트롤러 불러오는 중</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>장면 그래프 구성 중</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>형상 최적화 중</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>COLLADA 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>파일이 비어 있거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>XML이 잘렸거나 형식이 올바르지 않습니다: 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>장면이 없습니다.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>장면이 파일에 없는 비주얼 장면을 가리킵니다.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>애니메이션 파일을 불러오지 못했습니다. 의상의 정점 수가 다릅니다.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1을(를) 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>그림 %1을(를) 읽을 수 없습니다: %2을(를) 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>그림 %1을(를) %2에서 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>그림 %1을(를) 기록할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>FBX 가져오기 도구 생성</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>FBX 가져오기 도구를 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>FBX 장면 생성</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>FBX 장면을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>도형 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>컨트롤러 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>불러오지 못했습니다. 파일에 메시 노드가 없습니다.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>장면 그래프 구성 중</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>불러오지 못했습니다. 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>불러오지 못했습니다. 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>불러오지 못했습니다. FBX 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다: FBX 파일이 잘렸거나 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>정점 캐시 내보내는 중</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>정점 캐시 애니메이션 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>천 정점 내보내기</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>천 법선 내보내기</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>천 텍스처 좌표 내보내기</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>천 인덱스 내보내기</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>아바타 스킨 내보내기</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>메시 정점 내보내기</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>메시 법선 내보내기</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>메시 텍스처 좌표 내보내기</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>메시 인덱스 내보내기</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>인덱스 내보내기</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>일부 이름에 제어 문자가 있거나 FBX 리더가 유지하는 길이(%1바이트)보다 길어, 해당 문자 자리에 _를 넣고 그 길이로 잘라 기록합니다:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>xTex 파일 가져오는 중...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>이를 위한 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>원단 파일을 읽지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>캐시 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>변환한 캐시 %1을(를) 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>캐시 파일 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>캐시 파일 %1은(는) 읽을 수 있는 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>Maya 캐시 %1에 데이터 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>캐시에 채널 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>포인트 캐시에 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>캐시 채널 %1에 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>포인트 캐시에 %1초의 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>포인트 캐시의 점이 메시와 다릅니다.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>캐시 채널 %1에 %2초의 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>캐시 채널 %1의 점이 메시와 다릅니다.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>프레임 단위로 읽을 수 있는 것은 포인트 캐시뿐입니다.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>캐시를 변환할 임시 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>프레임 속도 %1(으)로 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>이 캐시는 포인트 캐시가 아닙니다.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>포인트 캐시의 프레임이 Maya 캐시가 담을 수 있는 범위를 넘습니다.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>이 캐시는 Maya 캐시가 아닙니다.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>캐시 채널 %1은(는) 포인트 캐시로 쓰기에 너무 깁니다.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>캐시 채널 %1에 변환할 프레임 %2의 샘플이 없습니다.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>이 파일은 바이너리 FBX 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>바이너리 FBX 레코드가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>파일에 FBX 레코드가 없습니다.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>ASCII FBX 레코드가 %1바이트 근처에서 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>파일에 선언된 배열이 데이터보다 큽니다.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>파일의 레코드가 너무 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>파일의 압축 배열을 풀면 길이가 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>바이너리 형식의 FBX만 기록할 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1의 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>내보내기 도구가 파일로 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1을(를) 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>그림 %1을(를) 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>파일의 단위는 장면을 측정하는 길이 단위가 아닙니다.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>알 수 없는 파일 형식입니다.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>가져오기 도구가 파일로 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>파일이 손상되었습니다: FBX 라이브러리에서 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>%1초 안에 허용된 메모리로 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>파일에 일관성 없는 데이터가 있습니다.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>저장할 내용이 없거나 비어 있습니다.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>내용을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>파일 헤더를 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>내용이 너무 길어 파일에 담을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>현재 그래픽 장치는 셰이더를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>현재 그래픽 장치는 그림자 맵을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>현재 그래픽 장치는 노멀 맵을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>현재 그래픽 장치는 정점 버퍼를 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>방향성 조명</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>점 조명</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>이 파일은 Maya 캐시 설명 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>Maya 캐시 설명을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>캐시 설명 없음</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Maya 캐시 파일이 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>청크 그룹으로 시작하지 않습니다</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>청크가 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>청크가 그룹 범위를 넘어갑니다</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>샘플이 헤더보다 앞에 있습니다</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>채널 크기가 개수가 아닙니다</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>이름, 크기, 시간이 없는 채널 데이터</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>채널 &quot;%1&quot;의 값이 크기보다 적습니다</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>헤더가 없습니다</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>표면</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>사각형</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>멀티 스티치 프리셋을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>멀티 스티치 프리셋을 읽지 못했습니다. 압축 해제 오류.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>OBJ 내보내는 중</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>MTL 내보내는 중</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>일부 이름에 줄 바꿈 등 제어 문자가 있어 OBJ 파일의 줄에 넣을 수 없으므로 그 자리에 _를 넣어 기록합니다:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1을(를) 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>해당 파일을 위한 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>그림 %1을(를) 옆에 복사하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>OBJ 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>불러오지 못했습니다. 가져오기 배율은 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>불러오지 못했습니다. OBJ 파일이 잘려 있습니다: 마지막 줄이 불완전합니다.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>OBJ 파일이 잘렸을 수 있습니다: 마지막 줄에 줄 끝이 없습니다. 메시가 온전한지 확인하십시오.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>객체 데이터를 찾을 수 없습니다. OBJ 파일을 확인하십시오.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>OBJ 파일을 불러오지 못했습니다. 위치 데이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>위치와 TEXCOORD 인덱스가 일치하지 않습니다. 일부 텍스처 이미지가 제대로 불러와지지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>불러오지 못했습니다. 이 가져오기 배율에서는 메시가 10km를 넘습니다.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>OBJ 파일을 불러오지 못했습니다. 파일을 열 수 없거나 압축 파일에 OBJ 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>포함된 내용을 가져오시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>일부 이름에 PacX 파일에 담을 수 없는 문자가 있어 그 자리에 %1을(를) 넣어 기록합니다:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>PacX 사양 위반 - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>선 GID : </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>패턴 이름 : </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>PacX 사양 위반 - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>내부 도형 GID : </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>잘못된 선 요소 데이터 - 선 GID : </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. 점이 포함된 패턴은 불러오지 않습니다.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>패턴 파일을 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>숫자가 아니거나 어떤 의상의 범위도 넘는 길이가 들어 있습니다: 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>만들 수 있는 패턴이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>파일 %1을(를) 읽을 수 없습니다:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>연속된 두 점이 교차합니다. 점 하나를 삭제하십시오.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>패턴:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>점:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>점들이 너무 가깝습니다. 점을 이동하거나 삭제하십시오.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>선 및/또는 점이 너무 가깝습니다. 떨어뜨려 놓으십시오.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>구멍 도형은 겹치면 안 됩니다.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>구멍 도형은 패턴 안쪽에 있어야 합니다.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>그래픽은 패턴 안쪽에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>패턴 외곽선 및/또는 구멍이 교차합니다.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>내부선은 패턴 경계와 겹칠 수 없습니다.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>패턴 &quot;%1&quot;의 크기는 %2mm이고 천의 정점이 %3개로, 패턴 하나가 가질 수 있는 %4개를 넘습니다.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>패턴 &quot;%1&quot;의 크기는 %2mm입니다. %3mm 입자 간격으로 메시를 만들면 천의 정점이 최대 %4개가 될 수 있어 패턴 하나가 가질 수 있는 %5개를 넘습니다. 파일이 밀리미터가 아닌 다른 단위로 되어 있지 않습니까?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>파일의 패턴 %1개를 합치면 %3mm 입자 간격에서 천의 정점이 최대 %2개가 될 수 있어 한 파일의 패턴이 가질 수 있는 %4개를 넘습니다. 파일이 밀리미터가 아닌 다른 단위로 되어 있지 않습니까?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>동기화: 시작</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>동기화: 천 다시 만들기</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>동기화: 완료</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>스티치 스타일은 탑스티치 위에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>스티치 스타일은 봉제선 스티치 위에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>세그먼트가 너무 짧습니다. 선 위의 더 먼 곳에 점을 놓으십시오.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>패턴 세그먼트 및/또는 점이 교차합니다. 떨어뜨려 놓으십시오.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>구멍 경계는 자르기에 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>자르기 기능을 사용하면 대칭이 자동으로 해제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>패턴 안쪽을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>원단은 패턴에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>먼저 패턴이나 도형을 복사하십시오.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>대칭 복사를 하려면 패턴을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>이 패턴은 이미 대칭 처리되었습니다. 대칭을 해제한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>대칭 복사를 하려면 패턴을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>봉제선이 겹칩니다.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>봉제선 이름:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>패턴 세그먼트가 너무 가깝습니다. 떨어뜨려 놓으십시오(W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>패턴 외곽선이 교차합니다. 입자 간격 값을 줄이십시오(W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>패턴 이름 : %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>봉제선 간 길이 차이가 지나치게 크거나 봉제선이 비정상적으로 겹칩니다.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>스티치 스타일은 탑스티치 도구로 탑스티치 및/또는 봉제선 스티치에만 적용할 수 있습니다</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>3D 단추 위에 놓으십시오.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>3D 단춧구멍 위에 놓으십시오.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>텍스처는 패턴에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>선택한 선에서 도형을 펼칠 수 없습니다.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>선택한 선에서 도형을 대칭 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>비정상적인 오류로 대칭을 해제합니다.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>열린 선으로는 패턴을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>내부 도형을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>선택한 선에서 도형을 펼칠 수 없습니다.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>단추 스타일 %1이(가) 라이브러리에 없어 해당 단추에는 기본 스타일이 적용됩니다.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>AMX 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>PacX 파일을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>모든 봉제선이 삭제됩니다. 이 PAC 파일은 현재 버전과 호환되지 않습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>모든 봉제선이 삭제됩니다. 이 DXF 파일은 호환되지 않습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>DXF 새로 고침</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>카메라 이미지를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>AMX 파일을 불러오지 못했습니다. 만들 수 있는 패턴이 없습니다.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>이 단계는 의상의 천을 새로 만들며, 이로 인해 녹화된 애니메이션이 삭제됩니다. 실행 취소로 녹화를 되돌릴 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>패턴을 자르지 못했습니다. 자르기 선(내부선)을 조정하십시오.</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>이 소프트웨어는 DXF-AAMA 파일 형식만 지원합니다. 불러온 패턴 파일은 DXF-AAMA가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>잘못된 파일 형식입니다.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>잘못된 패턴입니다.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>패턴 불러오는 중..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>불필요한 원단을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>불러오지 못했습니다. 잘못된 도형입니다. Pattern/InternalShape GID = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>패턴에는 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>패턴 이름은 최대 %1자이지만 이 이름은 %2자입니다.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>패턴 이름에는 줄 바꿈, 탭 등 제어 문자를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>패턴 이름에는 문자를 나타내지 않는 문자를 넣을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>선택한 파이핑이 손상되었습니다. 이 파이핑은 삭제됩니다.</translation>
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
        <translation>이 파일은 Point Cache 2 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>포인트 캐시 파일의 버전이 %1입니다. 버전 1만 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>포인트 캐시 파일의 헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>포인트 캐시 파일이 마지막 샘플 전에 끝납니다.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>변경 사항을 적용하려면 프로그램을 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>봉제선 쪽</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>반대쪽</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>안쪽</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>바깥쪽</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>데님</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>가죽</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>윈드브레이커</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>폴리에스터(패딩)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>파일을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>파일을 기록할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>파일을 대상 위치로 옮길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>파일을 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>기록한 파일을 다시 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>ZPrj 파일을 읽지 못했습니다. %1 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>AVT 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>잘못된 파일입니다. 관절 이름이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>아바타 데이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>액세서리를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>일치하는 아바타가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>ACC 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>ACC 맵 불러오는 중</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>애니메이션 불러오는 중</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>애니메이션 저장 중</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>아바타 헤어 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>아바타 왼쪽 신발 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>아바타 오른쪽 신발 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>아바타 사이즈 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>배치 경계 볼륨 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>배치 포인트 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>포즈 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>아바타 메타 파일을 읽지 못했습니다 - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>아바타를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>불러오지 못했습니다. 가져오기 배율은 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>OBJ 불러오는 중</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>STL 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>아바타를 불러오지 못했습니다 - 바디 스킨 컨트롤러가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>아바타를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>FBX 파일 불러오기</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>루트 노드 오류입니다.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>불러오지 못했습니다. 파일에 메시 노드가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>파일을 불러오지 못했습니다. 정점 수가 다릅니다. 객체와 정점 캐시의 정점 수가 같은지 확인하십시오.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Maya 캐시 가져오기</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>XML 파일을 찾을 수 없습니다. 애니메이션 데이터를 제대로 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>시작 또는 끝 시간에 음수 값이 있습니다.
이 시간 값에는 음수가 아닌 값만 사용할 수 있습니다.
값을 음수가 아닌 값으로 옮기려면 &quot;예&quot;를 누르십시오.
그렇지 않으면 &quot;아니요&quot;를 누르며 가져오기가 중단됩니다.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>XML 파일을 불러오지 못했습니다. 입력 데이터가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>캐시 데이터를 불러오지 못했습니다. 시작 시간과 끝 시간이 같습니다.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Point Cache 가져오기</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>MDD 캐시 가져오기</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>천 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>ZPAC 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>PAC 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>이 파일은 아주 초기 버전에서 만들어졌습니다. 주머니나 단추 같은 내부 도형이 있다면 안전을 위해 &quot;패턴 배치 초기화&quot; 기능으로 패턴을 다시 드레이프하십시오.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>의상을 아바타에 맞출 수 없습니다. 아바타 사이즈 데이터를 찾을 수 없습니다. 아바타 사이즈 데이터를 불러오십시오.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>의상의 패턴을 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>천 파일 저장 중</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>PAC 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>이를 위한 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>압축 중에 ZPAC 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>헤더 생성 중에 ZPAC 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>다음 파일을 찾을 수 없어 저장된 의상에서 제외했습니다:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>프로젝트 메타 파일을 읽지 못했습니다 - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>프로젝트 파일을 읽지 못했습니다 - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>프로젝트 파일을 불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>AVT 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>이 프로젝트는 외부에 있는 다음 파일을 사용합니다:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>현재 아바타와 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>이 파일의 일부 단추 또는 단춧구멍이 파일에 없는 스타일을 지정하고 있어 기본 스타일이 적용되었습니다.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>프로젝트 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>프로젝트 파일이 아닙니다: .%1 파일입니다.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>불러오지 못했습니다. 아바타 파일이 아닙니다: .%1 파일입니다.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>아바타 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>면으로 삼각형을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>파일에 스켈레톤이 움직이는 바디가 없습니다.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>노드가 바디를 장면 범위 밖에 배치합니다: 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>불러오지 못했습니다. 의상 파일이 아닙니다: 이미지(%1)입니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>불러오지 못했습니다. 의상 파일이 아닙니다: 텍스트 파일입니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>불러오지 못했습니다. 의상 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>불러오지 못했습니다. 의상 파일이 아닙니다: .%1 파일입니다.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>압축된 내용이 잘렸거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>불러오지 못했습니다. 의상 파일이 아닙니다: 아카이브에 의상이 없습니다.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>의상의 첫 번째 레코드가 잘렸거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>의상의 저장 기록이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>의상이 끝나기 전에 파일이 끝납니다: 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>의상의 일부(패턴, 봉제선 또는 트림)를 읽을 수 없습니다: 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>ZPAC 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>해당 위치의 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>프로젝트 파일을 읽지 못했습니다 - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>소품을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>파일이 잘려 있습니다: 헤더가 나타내는 %1개 프레임 중 마지막 프레임 전에 끝납니다.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>액세서리 파일이 아닙니다: .%1 파일입니다.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>매핑 파일 %1이(가) 아바타에 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>시접 프리셋을 읽지 못했습니다. 압축 해제 오류.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>시접 프리셋 %1을(를) 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>레코드가 잘렸거나 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>형상 최적화 중</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>형상 업데이트 중</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>선택한 내부선은 하나의 연속된 선이어야 합니다.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>내부선은 패턴 경계와 교차해야 합니다.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>내부선은 자기 자신과 교차할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>스티치 프리셋을 저장하지 못했습니다.(.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>압축 중에 스티치 프리셋을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>스티치 프리셋을 저장하지 못했습니다(.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>폴리에스터</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>실크</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>스티치 프리셋을 읽지 못했습니다 - 압축 해제 오류</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>STL 불러오는 중</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다. STL 파일에 서로 다른 세 꼭짓점을 가진 면이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다. STL 파일이 면 중간에서 끝납니다: &quot;endloop&quot;으로 닫히지 않은 루프가 있습니다.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>불러오지 못했습니다. 가져오기 배율은 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다. STL 파일 %2번째 줄의 %1에 숫자 세 개가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>불러오지 못했습니다. 이 가져오기 배율에서는 메시가 10km를 넘습니다.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>불러오지 못했습니다. STL 파일이 잘려 있습니다: &quot;endsolid&quot; 줄 전에 끝납니다.</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>불러오지 못했습니다. 바이너리 STL은 지원되지 않습니다 - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>패턴 모서리 주변에서 스티치 모양이 잘못 보일 수 있습니다. 스티치 스타일의 오프셋 값을 조정하십시오.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>스티치 스타일 속성 프리셋을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>압축 중에 스티치 스타일 속성 프리셋을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>스티치 스타일 프리셋(SST)을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>해당 위치의 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>봉제 스타일 프리셋을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>봉제 스타일 프리셋을 읽지 못했습니다. 압축 해제 오류.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>재질 불러오는 중</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion 또는 FbxSkin::eBlend는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>정점 불러오는 중</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>버그 보고서를 기록할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>이 화면을 캡처하십시오. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>예기치 않은 오류가 발생하여 프로그램을 종료해야 합니다. 불편을 드려 죄송합니다. 문제 해결을 위해 버그 보고서를 지원팀에 보내 주십시오(E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>저장 함수가 실패했습니다. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>압축 파일 만들기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>%1을(를) 압축 파일에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>압축 파일을 마무리할 수 없습니다.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>내용에 필요한 공간이 디스크의 여유 공간보다 큽니다.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>내용을 프로그램의 임시 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>아카이브에 파일이 하나도 없습니다.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>아카이브에 프로그램이 꺼낼 수 있는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>아카이브를 읽을 수 없습니다: 파일이 잘렸거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>아카이브의 일부가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>아카이브에 파일이 %1개보다 많이 들어 있어, 프로그램이 한 파일에서 가져오는 수를 넘습니다.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>아카이브의 압축을 풀면 %1보다 커져, 프로그램이 한 파일에서 가져오는 크기를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>관절 인덱스 0이 0보다 작습니다.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>관절 인덱스 1이 0보다 작습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>카메라 투영 저장 중</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>카메라 투영 불러오는 중</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>카메라 변환 저장 중</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>카메라 변환 불러오는 중</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>불러오지 못했습니다. 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>프로그램에 파일을 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>파일이 잘렸습니다: 내용이 끝나기 전에 파일이 끝납니다.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>내용을 프로그램의 임시 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>DXF 로더를 초기화하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>모든 패턴 바깥에 있는 선이 %n개 있습니다: 기준선은 패턴 위에만 그려집니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>바이너리 DXF 파일이라 읽을 수 없습니다. ASCII DXF 파일로 저장한 후 가져오십시오.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>DXF 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>ENTITIES 섹션</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>블록 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>%1에서 파일이 손상되었습니다: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>샘플 사이즈 %1은(는) 파일의 사이즈가 아니므로 대신 %2을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>이 가져오기 배율에서는 패턴이 도면 원점에서 %1m 떨어진 곳까지 이르러, 모든 의상이 놓이는 10km 범위를 넘습니다.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>패턴이 도면 원점에서 %1m 떨어진 곳까지 이르러, 모든 의상이 놓이는 10km 범위를 넘습니다. 파일이 밀리미터가 아닌 다른 단위로 되어 있지 않습니까?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>파일에 DXF 섹션이 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>파일이 손상되었습니다: 위치 하나가 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>파일이 잘렸습니다: 내용이 끝나기 전에 파일이 끝납니다.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>닫힌 재단선도 봉제선도 없습니다</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>외곽선이 자기 자신 위로 되돌아갑니다</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>외곽선의 점이 3개 미만입니다</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>외곽선의 점이 서로 겹칩니다</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>외곽선의 선이나 점이 너무 가깝습니다</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>외곽선이 자기 자신과 교차합니다</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>패턴 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>파일의 패턴을 하나도 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>파일의 일부를 가져오지 못했습니다:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>&quot;%1&quot;에는 사이즈 %2이(가) 없어 그곳에서는 샘플 사이즈의 형태를 유지합니다.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>&quot;%2&quot;의 사이즈 %1: 외곽선이 샘플 사이즈와 대응하지 않아 그곳에서는 샘플 사이즈의 형태를 유지합니다.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>&quot;%2&quot;의 사이즈 %1: 일부 내부선이 샘플 사이즈와 대응하지 않아 그곳에서는 형태를 유지합니다.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>이름 없는 패턴 %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>이미지 파일을 불러오지 못했습니다. 지원되지 않는 이미지 비트입니다(48비트 또는 64비트 색상).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>OpenGL 텍스처를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>텍스처 색상을 변경하지 못했습니다 - 메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>스티치 그림을 만들 수 없습니다: 스티치 길이와 실 두께는 0보다 커야 하고, 스티치 사이 간격은 0보다 작을 수 없습니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>스티치 그림을 만들 수 없습니다: 그림이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>스티치 그림을 만들 수 없습니다: 그림 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>%1에서 스티치 그림을 만들 수 없습니다: 이 프로그램이 읽을 수 있는 종류의 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>%1에서 스티치 그림을 만들 수 없습니다: 그림을 읽을 수 없습니다. 파일이 손상되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>이 스티치 길이와 실 두께로는 %1에서 스티치 그림을 만들 수 없습니다: 너무 크거나, 너무 작아서 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>%1에서 스티치 그림을 만들 수 없습니다: 픽셀당 %2비트인 그림은 사용할 수 없습니다. 그림을 색상 채널당 8비트로 저장한 다음 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>%1에서 스티치 그림을 만들 수 없습니다: 색상을 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>스티치 그림을 %1(으)로 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>지원되지 않는 이미지 파일 형식 : </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>이미지를 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>그림 &quot;%1&quot;을(를) 불러오지 못했습니다.
손상되었거나 잘렸거나, 프로그램이 받아들이는 크기보다 큽니다.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>요소가 %1단계보다 깊게 중첩되어, 프로그램이 한 파일에서 받아들이는 깊이를 넘습니다.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>%1행 %2열에서 구문 분석 오류:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>GL 호출 목록을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>배치 경계 볼륨 불러오기</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>배치 포인트 불러오기</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>배치 파일을 불러오지 못했습니다. 상위 버전에서 만든 파일입니다.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>%1을(를) 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>임시 폴더 경로에 남은 공간이 없습니다. 공간을 확보하거나 임시 파일을 저장할 다른 폴더를 선택하십시오. 프로그램이 제대로 실행되려면 임시 폴더가 필요합니다.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>임시 폴더 경로에 대한 액세스 권한이 없습니다. 임시 파일을 저장할 다른 폴더를 선택하십시오. 프로그램이 제대로 실행되려면 임시 폴더가 필요합니다.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>임시 폴더</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>남은 공간이 없습니다 - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>읽기/쓰기 권한이 없습니다 - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>그림 &quot;%1&quot;을(를) 불러오지 못했습니다.
파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>그림의 색상은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>이 그림으로 요철을 만들지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>정점 캐시 내보내는 중</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>드레이프</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>실 길이가 음수인 단추가 있으면 시뮬레이션이 불안정해질 수 있습니다. 계속하시겠습니까?</translation>
    </message>
</context>
</TS>
