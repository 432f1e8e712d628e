<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>애니메이션 편집기</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>애니메이션 편집기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>메인 카메라로 설정</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>시뮬레이션 품질</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>시작 프레임</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>끝 프레임</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>표시 단위</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>프레임 단위</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>끝 시간</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>끝 프레임 값은 시작 프레임 값보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>실시간</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>포인트 이름</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>형태 스타일</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>위치 X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>위치 Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>메시 유형</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>요소 수</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>매트릭스</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>스킨 오프셋</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>정지 마찰 계수</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>운동 마찰 계수</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>재질(선택)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>실 길이(mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>실 길이(cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>실 길이(inch)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>선택한 패턴에 적용</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>새 원단에 적용</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>단추</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>단춧구멍</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>바인드 위치</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>시작 연장</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>끝 연장</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>곡선</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>대상 아바타</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>COLLADA 파일 경로</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>썸네일 이미지</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>매핑 데이터</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>아바타 ID 목록</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>스킨 텍스처</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>헤어</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>신발</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>액세서리 파일 (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>COLLADA 파일 경로가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>썸네일 파일 경로가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>매핑 데이터 생성</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>액세서리 메타 파일 생성</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>액세서리 파일 생성</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>zacs 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>액세서리 메이커</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>이를 위한 임시 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>아바타 사이즈 데이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>DAE 파일을 불러오지 못했습니다. DAE 파일을 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>아바타</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>헤어</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>신발</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>아바타 선택</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>체형</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>키</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>목까지</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>허리까지</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>엉덩이까지</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>무릎까지</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>어깨</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>팔</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>위팔</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>윗가슴</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>윗등</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>가슴</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>허리</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>엉덩이</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>이두</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>팔꿈치</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>아래팔</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>손목</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>손</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>허벅지</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>무릎</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>종아리</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>발목</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>발</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>아바타 편집기</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>단위  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>아바타 사이즈 파일</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>아바타 스타일</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>아바타 사이즈</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>시작할 때 현재 설정을 유지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>잘못된 관절 인덱스: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>먼저 바디를 선택하십시오.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>성공적으로 완료되었습니다</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>아바타 사이즈 파일 불러오기</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>메인 스킨 컨트롤러</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>바디 공간</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>길이 측정값</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>너비 측정값</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>관절 인덱스 목록</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>아바타 관절 목록</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>정점 수</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>관절 인덱스 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>관절 이름 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>관절 인덱스 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>관절 이름 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>너비 인덱스</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>너비 이름</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>기본 단위가 밀리미터이므로 모든 측정값은 밀리미터로 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>바디 파일 불러오기(.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>현재 바디로 설정</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>바디 세그먼트 파일 불러오기(.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>아바타 사이즈 로더</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>첫 관절 고정</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>측정 목록</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>세그먼트 목록</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>새 컬러웨이</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>컬러웨이 이름 변경</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>컬러웨이 삭제</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>뷰어</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>컬러웨이 뷰어</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>컬러웨이 편집기</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>컬러웨이 이름</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>컬러웨이 뷰어</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>내부선으로 오프셋</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>단추 파일 생성</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>사용자 지정 단추</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>단춧구멍 파일 생성</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>사용자 지정 단춧구멍</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>OBJ 파일 (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>OBJ 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>BTH 파일 (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>BTN 파일 (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>단춧구멍을 만들었습니다.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>단춧구멍을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>단추를 만들었습니다.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>단추를 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>단추 추가</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>단춧구멍 추가</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>의상 ID</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>배경 이미지</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>그래픽 옵션</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>그림자 표시</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>셰이더 사용</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>VBO 사용</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>안티앨리어싱</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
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
        <translation>다시 표시 안 함</translation>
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
        <translation>가로</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>아바타</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>마네킹</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>의상만</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>배경막</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>렌더링 후 HQRender 종료</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>출력 이미지</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>종횡비</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>샘플 수</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>HQRender EXE 파일 지정</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>EXE 파일 (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>출력 이미지 지정</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>HQRender 실행 파일 경로가 잘못되었습니다</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>출력 이미지 경로가 지정되지 않았습니다. 출력 이미지 경로를 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>DXF 가져오기 옵션</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>데시미터</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>배율(%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>시계 방향 90°</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>시계 반대 방향 90°</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>외곽선 교체</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>자동 트레이스</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>곡선점 수</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>여러 객체를 내보내면 애니메이션 데이터는 무시됩니다.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>단일 객체를 내보내면 재질 데이터는 무시됩니다.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>COLLADA 아바타 가져오기</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>OBJ 아바타 가져오기</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>COLLADA 장면/소품 불러오기</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>OBJ 장면/소품 불러오기</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>모프 타깃 불러오기</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>OBJ를 의상으로 가져오기</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>COLLADA 가져오기</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>OBJ 가져오기</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Maya 캐시 가져오기(.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Point Cache 가져오기(.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>MDD 캐시 가져오기(.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>STL 불러오기</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>STL 아바타 불러오기</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>FBX 가져오기</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>FBX 내보내기</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>OBJ 내보내기</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>OBJ 애니메이션 내보내기</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Maya 캐시 내보내기(.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Point Cache 내보내기(.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>MDD 캐시 내보내기(.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>미터</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>Poser 단위(8 ft)</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>Poser 단위(8.6 ft)</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>%1mm 단위</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>파일의 좌표: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>의상</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>멀티뷰</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>3D 의상 창 크기</translation>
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
        <translation>레터 </translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>리갈</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>타블로이드</translation>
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
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>너비 </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>투명 배경</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>이미지 개별 저장</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>뷰 수</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>컬러웨이</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D 창</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>10보다 큰 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>아래 너비 값을 조정하거나</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, 아래 해상도를 변경하십시오 </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>상자</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>상자(가로)</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>상자(세로)</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>프로젝트 파일</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>PSP 폴더</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>MSTP 폴더</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>SAP 폴더</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>SMP 폴더</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>자동 저장 폴더</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>임시 폴더</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>사용자 지정 팔레트 폴더</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>변경 사항을 적용하려면 프로그램을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>사용자 설정을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>이 바로 가기가 이미 있습니다. 기존 바로 가기 키를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>이 키는 바로 가기로 등록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>팝업</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>선택한 폴더에 대한 액세스 권한이 없습니다. 임시 파일을 저장할 다른 폴더를 선택하십시오. 프로그램이 제대로 실행되려면 임시 폴더가 필요합니다.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>이 설정은 다음으로 지정되어 있습니다: </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> (이)므로 적용할 수 없습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>Alt + 마우스 왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>마우스 오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>마우스 가운데 버튼</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>그래픽 옵션</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>보기 조작</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>기본 파일</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>셰이더 사용</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>그림자 표시</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>노멀 맵 사용</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>VBO 사용</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>안티앨리어싱</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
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
        <translation>변경 사항을 적용하려면 프로그램을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>사용자 프리셋</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>기본 프리셋</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Maya 프리셋</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>3ds Max 프리셋</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Style Cad 프리셋</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>태블릿 프리셋</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>축 이동 키</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>증분</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>회전(3D 의상 창만)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>팝업</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>아바타 &amp; 의상</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>프로젝트 파일 (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>원단</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>물리 속성</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>스티치 스타일</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>탑스티치 (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>시접 &amp; 퍼커링 (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>시뮬레이션 속성</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>시뮬레이션 속성 (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>자동 저장</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>폴더 경로</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>사용자 지정 색상 팔레트</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>팔레트 파일 (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>기본 배치 형태 유형</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>평면</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>기본 배치 포인트 크기</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>기본 입자 간격</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>메시</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>최신 스티치 속성 유지</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>시점</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>기본 Y축 위치</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>기본 X축 각도</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>기즈모</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>통합 기즈모</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>분할 기즈모: 선택(Q), 이동(W), 회전(E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>분할 기즈모를 선택하면 Q, W, E에 연결된 기존 바로 가기가 모두 대체됩니다</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>웹용 턴테이블</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>탐색 유형</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>가로 (360&quot;)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>가로 &amp; 세로 (720&quot;)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>투명 배경</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>10보다 큰 값을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>패턴 가져오기</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>회전 안 함</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>시계 반대 방향으로 회전</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>선택기</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅숏</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>현재 뷰</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>멀티뷰</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>선택한 패턴에 적용</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>새 원단에 적용</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>웹캠을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>웹캠에서 이미지를 가져오지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>원단 폭</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>물리 속성</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>원단</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>재질 재설정</translation>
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
        <source>Side</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>원단</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>즐겨찾기에 지정된 경로가 이 버전에 맞지 않습니다. 이전 버전에서 즐겨찾기를 옮기시겠습니까? 이전에 즐겨찾기에 추가한 폴더에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>이전이 완료되었습니다.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>즐겨찾기를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>즐겨찾기를 재설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>경로 복사</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>즐겨찾기에 지정된 폴더가 없습니다. 폴더 내용을 볼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>루트 폴더로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>읽기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>이미지 파일을 패턴 위에 놓으십시오.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>지원되지 않는 파일 형식입니다.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>OBJ 가져오기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>단일 객체</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>여러 객체</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>용접 해제</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>용접</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>선택한 패턴 용접</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>얇게</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>두껍게</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>통합 UV 좌표</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>내부 도형 포함</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>아바타로 불러오기</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>장면 &amp;&amp; 소품으로 불러오기</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>모프 타깃으로 불러오기</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>모핑 프레임 수</translation>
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
        <translation>카메라</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>천 애니메이션</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>캐시 애니메이션(MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm(기본값)</translation>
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
        <translation>8.6 ft (Poser)</translation>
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
        <translation>자동 배율</translation>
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
        <translation>X(위)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y(위)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z(위)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>전체 구간</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>재생 구간만</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>텍스처 파일과 함께 저장(.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>메타 데이터와 함께 저장(.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>확산 색상을 텍스처에 합성</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>주변 색상 제외(Modo용)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>앞면과 같은 재질 사용</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>노멀 맵</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>채도 감소</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>그림자 강도</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>그림자 밝기</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>반사광 색상</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>광택</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>반사광 맵</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>발광 색상</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>확산 색상</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>확산 맵</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>주변 색상</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>주변 맵</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>텍스처 변형</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>신축-위사</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>강성 (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>신축-경사</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>전단</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>굽힘-위사</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>굽힘-경사</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>좌굴 비율-위사</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>길이 비율 [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>좌굴 비율-경사</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>좌굴 강성-위사</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>좌굴 강성-경사</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>내부 감쇠</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>마찰 계수</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>파일을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>퍼커링 프리셋</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>노멀 맵 각도</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>노멀 맵 너비</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>노멀 맵 높이</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>반사광 맵 각도</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>반사광 맵 너비</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>반사광 맵 높이</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>종횡비 고정</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>접힘 강도</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>접힘 각도</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>접힘 렌더링</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>선택한 선</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>2D 선 길이</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + 대칭선 길이</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>3D 선 길이</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>탄성</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>세그먼트 길이</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>전체 길이</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>심 테이핑</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>너비(mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>곡면 측 형상</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>곡률(%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>시뮬레이션 속성</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>입자 간격(mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>수축-위사</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>수축-경사</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>두께 - 시뮬레이션(mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>두께 - 렌더링(mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>원단</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>식서 방향</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>메시 유형</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>면 수</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>정점 수</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>0보다 큰 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>입자 간격이 5mm 미만이면 시뮬레이션이 느려집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>패턴에 레이어 설정을 적용하면 형광 녹색으로 표시됩니다. 의상이 원하는 순서로 드레이프되면 안정적인 시뮬레이션을 위해 레이어 값을 0으로 되돌리십시오. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (원하는 시뮬레이션을 얻은 후에는 레이어 값을 0으로 되돌려도 의상의 드레이프에 영향을 주지 않습니다.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>접착/스카이빙</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>접착</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>스카이빙</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 뷰</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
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
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>VD5의 새로운 기능</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>xTex 파일 가져오기</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>변위 맵 / 알파 맵은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Vizoo .xTex 파일 (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>UV 가이드를 선택 항목에 맞춤</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>UV 가이드 잠금/잠금 해제</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>실 길이(mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>실 길이(cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>실 길이(inch)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>선 길이</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>너비(mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>입자 간격(mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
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
        <source>Face</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>텍스처 변형</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>종횡비 고정</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>매트릭스</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>배치 BV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>바람</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>요소 유형</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>접힘 강도</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>접힘 각도</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>봉제선 유형</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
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
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>감싸는 방향</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>관절 이름 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>관절 이름 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>반지름 X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>반지름 Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>격자 활성화</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>스냅 활성화</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>패턴 이름</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>기준선</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>봉제선 길이</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>메시</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>선택점</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>화살표 키 이동</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>감쇠 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>주기(초)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>난류 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>조명 유형</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>위치/방향</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>카메라에 부착</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>주변 색상</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>확산 색상</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>반사광 색상</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>측정 유형</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>측정 정보</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>기본 길이</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>표면 길이</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>객체 유형</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>축 변환</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>모든 패턴 선택</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>모든 아바타 선택</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>모든 그래픽 선택</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>xTex 파일을 읽지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>텍스처 적용은 시뮬레이션 모드에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>내부 도형은 패턴 안쪽에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>그래픽 추가</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>오프셋 값은 다음보다 커야 합니다:</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>원의 지름은 0보다 커야 합니다.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>아바타 모션이 중단되었습니다. 모션을 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>의상 시뮬레이션이 현재 꺼져 있습니다. 시뮬레이션하시겠습니까?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>텍스처 적용은 시뮬레이션 모드에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>그래픽 추가</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>장면 반영 중</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>이미지를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>렌더링 창은 외부 렌더러 %1(으)로 그리지만 설치되어 있지 않습니다. %2에서 찾았습니다.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>너비(픽셀)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>높이(픽셀)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>해상도(ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>렌더링 품질</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>품질(%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>안티앨리어싱 샘플 수</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>최대 GI 반사 횟수</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>최대 MC 광선 수</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>최대 IC 광선 수</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>보조 조도 캐시 사용</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>애니메이션 저장</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>전체 구간</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>재생 구간만</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>시작 연장</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>끝 연장</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>스티치 스타일 방향</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>패턴 업데이트</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>측정</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>선 길이</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>탄성</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>심 테이핑</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>너비(mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>신축 (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>곡면 측 형상</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>곡률(%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>접힘 강도</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>접힘 각도</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>접힘 렌더링</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>시뮬레이션 속성</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>시간 간격</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>시뮬레이션 횟수</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>CG 종료 조건</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>CG 반복 횟수</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>CG 잔차</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>자체 충돌 반복 횟수</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>공기 감쇠</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>중력</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>사용 CPU 수</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>지면</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>아바타-천 충돌 감지</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>삼각형-정점</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>정점-삼각형</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>자체 충돌 감지</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>모서리-모서리</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>회피 강성</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>근접 감지</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>교차 해소</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>레이어 기반 충돌 감지</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>스트로크</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>선 종류</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>이 스티치 사용</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>스티치 너비</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>오프셋(in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>길이(SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>실 두께</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>선 개수</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>퍼커링</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>스티치 스타일</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>길이(픽 간격)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>굵기-면사 번수</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>합사 수 </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>굵기-텍스</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>스티치 스타일 속성</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>스티치 스타일은 탑스티치 위에 배치해야 합니다.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>스티치 스타일 속성 인덱스가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>여러 항목이 선택되어 저장하지 못했습니다. 하나만 선택하십시오.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>STP 파일을 저장하지 못했습니다. 선택한 스티치 스타일 속성을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>스티치 스타일</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>스티치</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>사용자 지정 팔레트를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>확인을 눌러 사용자 지정 팔레트를 저장할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>취소를 누르면 색상 대화 상자가 닫힙니다.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>사용자 지정 팔레트 저장</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>색상 견본 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>견본 파일이 색상 %1 중간에서 끝납니다.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>견본 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>팔레트 저장</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>팔레트 파일 (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>팔레트 &quot;%1&quot;을(를) 불러오지 못했습니다.
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>견본 파일이 아닙니다: 버전 1이나 2로 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>견본 파일의 블록 수가 손상되었습니다.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LAB 색상 유형은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>이 프로그램이 표시할 수 있는 색상이 없습니다.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>폴더에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LAB 색상 유형은 지원되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>사용자 지정 팔레트로 복사</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>기존 사용자 지정 색상 견본을 삭제하려면 &quot;새로 만들기&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>기존 사용자 지정 색상 견본을 유지하려면 &quot;추가&quot;를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   추가</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>사용자 지정 팔레트에 추가</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   삭제</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>색상 삭제</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>팔레트 열기</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>팔레트로 저장</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>사용자 지정 팔레트 재설정</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>기존 색상 견본을 삭제하려면 &quot;새로 만들기&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>기존 색상 견본을 유지하려면 &quot;추가&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LAB 색상 유형은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>ACO 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>ACO 파일을 저장하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>사용자 지정 팔레트를 재설정하면 기존 색상 견본이 삭제됩니다.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>사용자 지정 색상 팔레트를 재설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>도킹</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>플로팅</translation>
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
        <translation>0보다 큰 값을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>텍스처에서 노멀 맵 생성</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>도형</translation>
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
        <translation>같은 속성 모두 선택</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> &quot;+&quot;를 눌러 탭을 추가하십시오.</translation>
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
        <translation>ESC를 누르면 스포이트를 종료합니다.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>웹 서비스에서 다운로드 페이지를 지정하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>3D 창이 없습니다</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>지난번 실행 중에 프로그램이 예기치 않게 종료되어 충돌 보고서(%1)가 작성되었습니다. 보고서에는 프로그램 버전과 충돌이 발생한 위치만 있으며 작업 내용은 전혀 포함되지 않습니다.

문제 해결을 돕기 위해 충돌 보고서를 개발사에 보내시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D 격자 밝기</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>축</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>격자선</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About </source>
        <translation>정보 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>방향 반전</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>연장 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>원 만들기</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>지름</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>다각형 만들기</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>내부 다각형 만들기</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>사각형 만들기</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>변형</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>치수</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>팔레트 열기</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>사용자 지정 팔레트로 복사</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>사용자 지정 팔레트 재설정</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>문제가 발생했을 때 작업 중이던 내용을 설명하십시오.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>포즈 &amp; 사이즈 불러오기</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>포즈 및 사이즈 파일도 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>같은 아바타용</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>다른 사이즈의 아바타용</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>불러올 포즈 유형을 선택하십시오.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>아바타 사이즈 + 관절 회전 &amp;&amp; 위치</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>관절 회전</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>전환 애니메이션</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>AVI 비디오 파일 (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>여러 사이즈가 선택되었습니다 - 사이즈를 하나만 선택하십시오.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>사이즈가 선택되지 않았습니다 - 사이즈를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>선 분할</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>두 선으로 분할</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>짧은 선</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>긴 선</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>길이로 분할</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>세그먼트 길이</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>방향 반전</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>균등 분할</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>선 개수</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>전체 길이</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>생성된 선이 너무 짧습니다. 길이를 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>생성된 선이 너무 짧습니다. 세그먼트 수를 다시 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>봉제선 만들기</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>이동한 거리</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>전체 길이</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>비디오 캡처</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>아바타 창 크기</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>현재 크기</translation>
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
        <translation>사용자 지정 크기</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>시계 반대 방향</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>재생 시간</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>턴테이블 비디오 캡처</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>자유 시점 비디오 캡처</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>다트 만들기</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>너비(왼쪽)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>너비(오른쪽)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>높이(위)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>높이(아래)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>프로그램을 다시 시작할 때 전달된 명령줄을 실행하지 않습니다: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>&quot;%1&quot;은(는) 테스트 옵션이며 프로그램 자체의 명령줄에서만 실행됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>&quot;%1&quot;은(는) 다시 시작할 때 전달되는 옵션이 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>&quot;%1&quot;은(는) 존재하는 파일의 전체 경로가 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에는 존재하는 파일의 전체 경로가 필요합니다. &quot;%2&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에는 존재하는 폴더 안의 의상 (.zpac) 또는 PacX (.pacx) 파일의 전체 경로가 필요합니다. &quot;%2&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;-Save_Images_In_8Directions&quot;와 함께 쓰는 &quot;%1&quot;에는 존재하는 폴더의 전체 경로가 필요합니다. &quot;%2&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에는 존재하는 폴더 안의 이미지 파일 (.png, .jpg, ...)의 전체 경로가 필요합니다. &quot;%2&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot;에는 %2부터 %3까지의 정수 두 개가 필요합니다. &quot;%4&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot;에는 %2부터 %3까지의 숫자가 필요합니다. &quot;%4&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에는 각각 네 자리인 치수 2개, 8개 또는 25개가 필요합니다. &quot;%2&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>프로그램의 명령줄이 실행되지 않습니다: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>%1개가 넘는 파일을 열도록 요청합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>&quot;%1&quot;은(는) 테스트 옵션이지만, 그 뒤의 인수는 이 옵션이 받는 인수가 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>&quot;%1&quot;은(는) 이 프로그램의 옵션이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>프로그램이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>웹 서비스에 안내 페이지가 있습니다:
%1

웹 브라우저에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>프로그램은 시작할 때마다 따로 실행되며, 나중에 시작한 프로그램은 이 프로그램에 파일을 넘길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>한 번의 시작이 넘길 수 있는 %1KB보다 깁니다.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>응답한 프로그램이 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>응답하지 않았습니다. 종료 중일 수 있습니다. 종료된 후 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>명령줄이 실행 중인 프로그램에 전달되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>인수 중 하나가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>프로그램의 명령줄이 실행되지 않습니다: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;은(는) &quot;%2&quot; 다음에 이 프로그램이 받는 옵션이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>이 사용자 전용 런타임 폴더를 얻을 수 없습니다: XDG_RUNTIME_DIR이 사용할 수 있는 폴더를 가리키지 않으며, 임시 폴더 &quot;%1&quot;의 폴더는 없거나 공유되었거나 다른 사용자의 것입니다.</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>보고서를 받을 웹 서비스가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>시뮬레이션 도구 모음</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>선택 도구 모음</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>시침 도구 모음</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>배치 도구 모음</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>모션 도구 모음</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>아바타 테이프 도구 모음</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>측정 도구 모음</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>3D 패턴 편집 도구 모음</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>3D 봉제 도구 모음</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>텍스처/그래픽 도구 모음</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>프레스 도구 모음</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>파이핑 도구 모음</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>단추 도구 모음</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>캡처 도구 모음</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>3D 기준선 도구 모음</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>스케치 도구 모음</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>패턴 도구 모음</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>하위 레이어 도구 모음</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV 도구 모음</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>봉제 도구 모음</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>심 테이프 도구 모음</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>탑스티치 도구 모음</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>텍스처/그래픽 도구 모음</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>사이즈 변경 도구 모음</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>컬러웨이 편집기</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>AVT 속성을 설정합니다.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>아바타 ID: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>이전 포즈를 사용합니다.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>비디오 캡처는 시뮬레이션 모드와 애니메이션 모드에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>핀</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>같은 속성 모두 선택</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>아바타 활성화</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>아바타 비활성화</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>바람 비활성화</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>바람 활성화</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>비활성화(패턴만)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>비활성화(패턴 &amp;&amp; 봉제)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>3D 패턴 숨기기</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>3D 패턴 표시</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>텍스처 반복 격자 표시</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>왼쪽 도킹 바</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>오른쪽 도킹 바</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (표시)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>열기 / 닫기</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>표시 / 숨기기</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>주석 모드 전용입니다.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>변경 사항을 적용하려면 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>심 테이프 삭제</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>심 테이프 추가</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    비활성화(패턴만)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    비활성화(패턴 &amp;&amp; 봉제)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    고정</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    평면</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    강화</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    사각형화</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    삼각형화</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    곡면</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    활성화</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    고정 해제</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    강화 해제</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>사각형화</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>삼각형화</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>고품질 애니메이션을 위해 시뮬레이션 품질을 &quot;완료&quot;로 변경했습니다.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>패턴을 원단의 지정된 치수 안에 배치하십시오.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>현재 애니메이션을 녹화하는 중입니다. 선택한 모드로 전환하면 녹화가 중지됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>이 기능은 애니메이션 모드에서만 사용할 수 있습니다. 애니메이션 모드로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>이 기능은 주석 모드에서만 사용할 수 있습니다. 주석 모드로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>배치 포인트</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>배치 BV</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>다른 작업이 아직 실행 중입니다. 작업이 끝난 후 파일을 여십시오.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>파일을 찾을 수 없습니다 - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>AMX 가져오는 중</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>DXF 가져오는 중</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>아바타를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>포즈 불러오기 방식</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>버전: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>프로젝트 파일(ZPRJ)이 지정되지 않았습니다. 사용자 설정 메뉴에서 올바른 프로젝트 파일 경로를 지정하십시오.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>자동 저장 파일이 있습니다. 자동 저장 파일을 복구하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>프로젝트 파일을 저장하지 못했습니다: 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>ZPRJ 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>다음 부분을 기록할 수 없습니다:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>압축 중에 프로젝트 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>다음 파일을 찾을 수 없어 저장된 프로젝트에서 제외했습니다:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>썸네일 이미지 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>ZPrj 파일을 저장하지 못했습니다 - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>속성 편집기</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>마지막으로 추가한 아바타만 저장됩니다. 모든 아바타를 저장하려면 프로젝트 파일로 저장하십시오.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>%1 저장은 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>쓰기 권한이 없습니다. 사용자 폴더로 이동하시겠습니까</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>애니메이션 데이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>재생 구간이 잘못되었습니다. 시작 시간과 끝 시간을 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>이 애니메이션은 정점 수가 다른 의상으로 녹화되어 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>애니메이션 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>이미지를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>LXO 내보내는 중</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>LXO를 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>아바타 데이터 없음</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>아바타 저장</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>아바타 선택</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>ZFAB 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>SEW 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>SST 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>BTN 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>저장하지 못했습니다. 패턴이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>썸네일 이미지 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>이미지를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>파일이 저장되지 않았습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>쓰기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>DXF 내보내는 중</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>열지 못했습니다. 아바타가 없습니다.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>사이즈 변경</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>경계선을 설정합니다.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>숫자만 입력하십시오</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>스냅숏은 3D 창이 표시될 때만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>이미지 저장 중</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>스냅숏을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>합성 이미지</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>턴테이블 페이지에 파일 이름이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>%1 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>프레임 크기 %1 x %2이(가) 너무 작습니다.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>턴테이블 저장 중</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>%1을(를) 복사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>턴테이블의 %1 프레임을 렌더링하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>%1을(를) 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>이 프로그램은 TCO 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>이 프로그램은 Gerber, Lectra, Optitex 파일을 읽을 수 없습니다. 해당 프로그램에서 패턴을 DXF-AAMA로 내보낸 후 가져오십시오.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>LXO 장면은 외부 렌더러용으로 기록됩니다. 이 프로그램은 이를 장면으로 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>스티치 및 시접 프리셋은 스티치나 시접의 속성 페이지에서 선택합니다.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>이 프로그램은 이 종류의 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>이 탑스티치 스타일은 이미 스타일 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>%1개 파일(%2)을 %3(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>PacX 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>이미지 파일 저장</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>내보낼 항목이 없습니다. 의상 패턴이나 표면이 있는 도형이 선택되지 않았습니다. 파일을 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>그 전에 기록한 파일: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>같은 위치에 함께 기록한 파일: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>내보내기 시 %1과(와) 같은 위치에 다음 파일도 기록되는데, 이 파일들이 이미 있습니다:
%2
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1을(를) 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>불러오지 못했습니다. 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>해당 위치의 파일은 그대로 유지됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>나중에 시작한 명령줄 %n개도 거부되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>나중에 시작한 명령줄 %n개가 보관되지 않았습니다: 다른 %1개가 대기 중일 때 도착했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>카메라 투영 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>카메라 변환 파일을 읽지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>명령줄에 지정된 첫 번째 파일만 열었습니다: 다른 파일 %n개는 열지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>폴더 %1이(가) 없습니다. 사용자 폴더로 이동하시겠습니까</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>경계선에는 숫자가 필요하며 &quot;%1&quot;은(는) 숫자가 아닙니다. %2(으)로 유지됩니다.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>의상에 패턴 조각이 없어 저장된 프로젝트에서 제외되었습니다. 의상의 원단, 컬러웨이, 스타일은 파일에 없습니다. 패턴 조각이 하나라도 있으면 프로젝트에 의상이 저장됩니다.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>내보낼 항목이 없습니다. 의상에 패턴이 없습니다. 파일을 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>그림이 너무 커서 메모리에 담을 수 없습니다.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>뷰의 그림을 렌더링하거나 다시 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>원단</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>스티치 스타일</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>단추</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>단춧구멍</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>배치 포인트</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>A-BV</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>의상</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>텍스타일 코디네이션</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>아바타</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>포즈</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>관절 모션</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>카메라 투영</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>카메라 변환</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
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
        <translation>표면 텍스처</translation>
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
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Maya Cache</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Point Cache 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    MDD 캐시(표준)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    MDD 캐시(Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ를 의상으로</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>패턴 외곽선(DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ(선택)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    OBJ 시퀀스</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D 창</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>멀티뷰</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>턴테이블</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>자유 시점</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>웹용 턴테이블</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>의상 정보</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>시뮬레이션</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>선택/이동</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>메시 선택(상자)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>메시 선택(올가미)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>가로로 말기</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>세로로 말기</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>핀(상자)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>핀(올가미)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>선택한 핀 삭제</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>모든 핀 삭제</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>핀을 아바타에 부착</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>모든 핀을 아바타에 부착</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>핀을 아바타에서 분리</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>모든 핀을 아바타에서 분리</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>프레스</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    비활성화(패턴만)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    비활성화(패턴 &amp;&amp; 봉제)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    고정</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    고정 해제</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    강화</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>강화</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    사각형화</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    삼각형화</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    법선 뒤집기</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    2D 배치 재설정(전체)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    2D 배치 재설정(선택)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    3D 배치 재설정(전체)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    3D 배치 재설정(선택)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    좌우 뒤집기</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    상하 뒤집기</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    평면으로 배치</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    감싸는 방향 뒤집기</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    겹치기(아래)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    겹치기(위)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    겹치기(옆)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    접착</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    접어서 배치</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>모든 아바타 삭제</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>모든 장면/소품 삭제</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>아바타 비활성화</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>아바타 테이프 편집</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>직선 아바타 테이프</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>둘레 아바타 테이프</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>모든 테이프를 아바타에 맞춤</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>아바타 테이프에 부착</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>측정 편집</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>기본 테이프 측정</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>표면 테이프 측정</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>높이 측정</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>기본 둘레 측정</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>표면 둘레 측정</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>아바타 편집기</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>아바타 사이즈 로더</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>관절 재설정</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>모션 재생</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>아바타 속성</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>3D 바디 모델 생성</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>식서선 편집</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>하위 레이어 설정</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>패턴 새로 고침</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>패턴 편집</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>패턴 변형</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>곡률 편집</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>곡선점 편집</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>점 추가/선 분할</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>둥근 모서리 편집</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>곡선점으로 변환</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>세그먼트 점으로 변환</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>내부선으로 오프셋</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>대칭 붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>패턴으로 복사</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>내부 도형으로 복사</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>레이어 복제</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>잘라내기 &amp;&amp; 봉제</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>대칭 병합</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>대칭 해제</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>대칭 붙여넣기</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>모든 기준선 삭제</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>내부 다각형/선</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>내부 사각형</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>내부 원</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>다트</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>트레이스</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>패턴으로 트레이스</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>내부 도형으로 트레이스</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>모든 패턴 잠금</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>모든 내부선 잠금</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>모든 내부 도형 잠금</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    시계 방향(45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    시계 방향(90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    시계 반대 방향(45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    시계 반대 방향(90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>봉제 편집</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>세그먼트 봉제</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>자유 봉제</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>1:N 세그먼트 봉제</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>1:N 자유 봉제</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>봉제 길이 확인</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>봉제 반전</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>봉제 활성화(선택)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>봉제 비활성화(선택)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>봉제 활성화(전체)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>시침 편집</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>시침</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>아바타에 시침</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>시작점에서 패턴에 점 추가</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>끝점에서 패턴에 점 추가</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>새 스티치 스타일에 적용</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>자유 펜</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>폴리 펜</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>심 테이핑</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>기본 원단으로 재설정</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>새 원단에 적용</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>2D 텍스처 변형</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>3D 텍스처 변형</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>텍스처 스냅숏</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>텍스처 삭제</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>텍스처 좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>텍스처 상하 뒤집기</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>텍스처 새로 고침</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>그래픽(2D 패턴)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>그래픽(3D 패턴)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>대칭 패턴으로 복제</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>단추 선택/이동</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>단추 잠그기</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>파이핑 편집</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>파이핑</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>탑스티치 편집</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>세그먼트 탑스티치</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>자유 탑스티치</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>UV 편집</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>끝으로 이동</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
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
        <translation>프레임 단위</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>배경 서식</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>3D 격자 표시</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>2D 격자 표시</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>3D 그림자 표시</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>조명 컨트롤러 표시</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>바람 컨트롤러 표시</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>카메라 표시</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>프레임 속도 표시 </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>3D 의상 창 크기 표시</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 뷰</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>1:1 보기</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>초점 확대/축소</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>전체 보기</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>패턴 숨기기</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>모든 3D 패턴 표시</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>의상 표시</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>압력점 표시</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>핀 표시</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>패턴 이름 표시</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>내부선 표시</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>본드/스카이브 표시</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>초크선 표시</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>패턴명 표시</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>주석 표시</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>기준선 표시</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>선 길이 표시</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>메시 표시</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>선택점 표시</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>식서선 표시</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>시접 표시</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>UV 가이드 표시</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>2D 봉제 표시</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>2D 봉제 길이 표시</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>봉제 표시(선택)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>봉제 숨기기(선택)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>봉제 표시(전체)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>3D 봉제선 표시</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>3D 실 표시</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>아바타 숨기기</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>모든 아바타 표시</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>아바타 표시</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>배치 포인트 표시</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>경계 볼륨 표시</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>X-레이 관절 표시</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>아바타 측정값 표시</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>아바타 테이프 표시</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>2D 텍스처 표시</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>2D 탑스티치 표시</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>양면 표면</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>단추 표시</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>파이핑 표시</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>모든 파이핑 표시</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>텍스처 표면</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>단색 표면</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>메시</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>두께 있는 텍스처 표면</translation>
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
        <translation>투명 표면</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>응력 맵</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>변형률 맵</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>핏 맵</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>스케치</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>시뮬레이션 도구 모음</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>선택 도구 모음</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>시침 도구 모음</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>배치 도구 모음</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>3D 천</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>모션 도구 모음</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>측정 도구 모음</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>텍스처/그래픽 도구 모음</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>3D 원단</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>접기/프레스 도구 모음</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>단추 도구 모음</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>파이핑 도구 모음</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>초크 도구 모음</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>스케치 도구 모음</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>아바타 테이프 도구 모음</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>아바타 테이프</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>패턴 도구 모음</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV 도구 모음</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>하위 레이어 도구 모음</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>봉제 도구 모음</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>2D 봉제선</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>심 테이핑 도구 모음</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>탑스티치 도구 모음</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>2D 스티치</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>텍스처/그래픽 도구 모음</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>2D 원단</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>3D 의상 창</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>2D 패턴 창</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>렌더러</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>기본 레이아웃으로 재설정</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D 격자 밝기</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>패턴에 스냅</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>격자에 스냅</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>시뮬레이션 속성</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>응력/변형률 맵 속성</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>2D 패턴 창 속성</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>화면 좌표</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>로컬 좌표</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>월드 좌표</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>대만</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>Q&amp;&amp;A</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>VD5의 새로운 기능</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>3D 패턴 편집</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>초크 편집</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>초크</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>봉제선 탑스티치</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>다중 선택</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>다중 핀 고정</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>둘레 측정</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>기본 둘레 측정</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>테이프 측정</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>기본 테이프 측정</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>선택한 패턴의 모든 핀 삭제</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>핀 생성</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>모든 파이핑 새로 고침</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>단추 잠금 해제</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>바람 활성화</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>바람 속성</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>스케치 삭제</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>스케치 선 삭제</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>스케치 점 삭제</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>점 삭제</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>X축에 정렬</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Y축에 정렬</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>선 삭제</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>봉제 삭제</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>선택 항목 확대</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>구멍으로 변환</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>내부 도형으로 변환</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>내부 도형으로 변환</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>모든 탑스티치 삭제</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>모든 스티치 삭제</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>심 테이핑 삭제</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>입자 간격</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>접힘 강도</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>접힘 각도</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>접힘 렌더링</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>크기 조절 기즈모</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>봉제선 색상</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>메모 삽입</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>프리셋 단추로 정의</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>아바타/의상 애니메이션</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Maya 캐시(2009 이하)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>장면/소품</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>모프 타깃</translation>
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
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>파일 저장 도구 모음</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>3D 배경색</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>한국어 튜토리얼</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>창 전환</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>배경 이미지 표시</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>메모 표시</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>패턴만</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>모든 패턴 고체화</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>재단선 그리기</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>재단선 편집</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>봉제 표시(패턴)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>봉제 숨기기(패턴)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>봉제 비활성화(패턴)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>봉제 활성화(패턴)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>프린트 오버레이 삭제</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>선택한 도형에 스티치 생성</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>렌더링 페이지 업데이트</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>렌더링 이미지 저장</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>3D 봉제선</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>3D 패턴 편집</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>동기화 도구 모음</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>2D 선 편집</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>2D 패턴 생성</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>2D 밑단</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>애니메이션 시뮬레이션</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>애니메이션 객체 표시</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>3D 부자재 도구 모음</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>2D CAD</translation>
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
        <translation>동기화</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>동영상으로 캡처</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>봉제선이 있는 모든 패턴 활성화</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>선 길이 표시</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>아바타 사이즈 편집기</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>HQRender로 렌더링</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>내부 도형으로 변경</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>표시된 봉제선만 활성화 </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>봉제선이 있는 패턴</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>봉제선이 있는 패턴 고정</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>모든 봉제선 활성화</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>부자재 파일 메이커</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>기즈모 모드 설정</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>기즈모 모드 설정</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>자유 밑단</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>봉제선과 함께 고정</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>봉제선과 함께 고정 해제</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>올가미 자르기</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>측정 삭제</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>선택한 도형에 밑단 생성</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>점 선택 도구</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>점 핀 고정 도구</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>기준선 삭제</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>다중 속성 창</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>그룹 스티치 저장</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>식서선 표시</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>원단 위 배치 편집</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>위로 감싸기</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>아래로 감싸기</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>균등하게 감싸기</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>3D 입체</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>편집 도구로 전환</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>의상 아이콘</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>아바타 아이콘</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅숏</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>가져오기(추가)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>비디오 캡처</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>3D 의상</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>핀</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    역배치</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>측정값</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>2D 패턴</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>재생 방식</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>봉제</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>그래픽</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>탑스티치</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>시점</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>아바타 렌더링 스타일</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>3D 의상 렌더링 스타일</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>2D 도구 모음</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>3D 도구 모음</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>시뮬레이션 품질</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>기즈모</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>개체 브라우저</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>미리 보기 동영상을 만드는 중...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>동영상 파일을 저장할 수 없습니다. 코덱이 없습니다.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>동영상 저장 중...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>이 설치에는 웹 사이트가 설정되어 있지 않아 페이지를 열 수 없습니다. 설치에서는 %1의 &quot;site : &lt;host&gt;&quot; 줄로 사이트를 지정합니다.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>이 설치에서 페이지에 지정한 주소가 웹 주소가 아니어서 페이지를 열 수 없습니다. 주소는 %1의 &quot;key : value&quot; 줄입니다.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
</context>
</TS>
