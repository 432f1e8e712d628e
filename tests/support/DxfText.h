#pragma once

#include <QtCore/QByteArray>

#include <initializer_list>
#include <utility>

namespace VeliraTest {

// DXF text laid out by hand: each pair as a group code right-aligned in three columns, as many DXF
// writers put it, then its value, every line ended by lineEnd. The reader's tests and fuzz seeds
// lay out entities this way (beside files another DXF writer made, tests/fixtures/dxf); the
// program's own writer puts two blanks before every code instead.
using DxfPair = std::pair<int, const char*>;

inline QByteArray DxfPairs(std::initializer_list<DxfPair> pairs, const char* lineEnd = "\r\n")
{
    QByteArray text;
    for (const DxfPair& pair : pairs) {
        text += QByteArray::number(pair.first).rightJustified(3, ' ');
        text += lineEnd;
        text += pair.second;
        text += lineEnd;
    }
    return text;
}

// A small pattern file as pattern systems write it: the LTYPE, LAYER and STYLE tables (with a DIMSTYLE
// table and a table the store does not keep), one block per piece with its cut line as a POLYLINE whose
// vertices carry layer 1, a grain line on layer 7, a notch POINT on layer 4 and the piece's TEXT, an
// INSERT of each block and a CIRCLE on a layer no table defines.
inline QByteArray HandLaidPatternDxf(const char* lineEnd = "\r\n")
{
    // clang-format off
    return DxfPairs(
        {
            {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$INSUNITS"}, {70, "5"},
            {0, "ENDSEC"},
            {0, "SECTION"}, {2, "TABLES"},
            {0, "TABLE"}, {2, "LTYPE"}, {70, "1"},
            {0, "LTYPE"}, {2, "CONTINUOUS"}, {70, "0"}, {3, "Solid line"}, {72, "65"}, {73, "0"}, {40, "0.0"},
            {0, "ENDTAB"},
            {0, "TABLE"}, {2, "LAYER"}, {70, "3"},
            {0, "LAYER"}, {2, "1"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"},
            {0, "LAYER"}, {2, "4"}, {70, "0"}, {62, "3"}, {6, "CONTINUOUS"},
            {0, "LAYER"}, {2, "7"}, {70, "0"}, {62, "5"}, {6, "CONTINUOUS"},
            {0, "ENDTAB"},
            {0, "TABLE"}, {2, "STYLE"}, {70, "1"},
            {0, "STYLE"}, {2, "STANDARD"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"},
            {42, "2.5"}, {3, "txt"},
            {0, "ENDTAB"},
            {0, "TABLE"}, {2, "VPORT"}, {70, "1"},
            {0, "VPORT"}, {2, "*ACTIVE"}, {70, "0"},
            {0, "ENDTAB"},
            {0, "TABLE"}, {2, "DIMSTYLE"}, {70, "1"},
            {0, "DIMSTYLE"}, {2, "STANDARD"}, {70, "0"}, {41, "0.18"}, {140, "0.18"},
            {0, "ENDTAB"},
            {0, "ENDSEC"},
            {0, "SECTION"}, {2, "BLOCKS"},
            {0, "BLOCK"}, {8, "1"}, {2, "FRONT"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "FRONT"},
            {0, "POLYLINE"}, {8, "1"}, {66, "1"}, {70, "1"}, {250, "7"},
            {0, "VERTEX"}, {8, "1"}, {10, "0.0"}, {20, "0.0"},
            {0, "VERTEX"}, {8, "1"}, {10, "40.0"}, {20, "0.0"}, {42, "0.5"},
            {0, "VERTEX"}, {8, "1"}, {10, "40.0"}, {20, "60.0"},
            {0, "VERTEX"}, {8, "1"}, {10, "0.0"}, {20, "60.0"},
            {0, "SEQEND"}, {8, "1"},
            {0, "LINE"}, {8, "7"}, {10, "20.0"}, {20, "10.0"}, {30, "0.0"}, {11, "20.0"}, {21, "50.0"}, {31, "0.0"},
            {0, "POINT"}, {8, "4"}, {10, "40.0"}, {20, "30.0"}, {30, "0.0"}, {50, "90.0"},
            {0, "TEXT"}, {8, "1"}, {10, "5.0"}, {20, "55.0"}, {40, "2.5"}, {1, "Piece Name: FRONT"}, {7, "STANDARD"},
            {72, "1"}, {73, "2"},
            {0, "ENDBLK"}, {8, "1"},
            {0, "BLOCK"}, {8, "1"}, {2, "BACK"}, {70, "0"}, {3, "BACK"},
            {0, "LWPOLYLINE"}, {8, "1"}, {90, "3"}, {70, "1"}, {10, "0.0"}, {20, "0.0"}, {10, "30.0"}, {20, "0.0"},
            {10, "30.0"}, {20, "50.0"},
            {0, "ENDBLK"},
            {0, "ENDSEC"},
            {0, "SECTION"}, {2, "ENTITIES"},
            {0, "INSERT"}, {8, "1"}, {2, "FRONT"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
            {0, "INSERT"}, {8, "1"}, {2, "BACK"}, {10, "100.0"}, {20, "0.0"}, {30, "0.0"}, {41, "2.0"}, {50, "90.0"},
            {0, "CIRCLE"}, {8, "DRILL"}, {10, "10.0"}, {20, "10.0"}, {30, "0.0"}, {40, "0.5"},
            {0, "ENDSEC"},
            {0, "EOF"},
        },
        lineEnd);
    // clang-format on
}

// A drawing as a plain drawing program writes it, with no AAMA layer: three 100 mm squares side by
// side as LWPOLYLINEs on layer 0 of the ENTITIES section, closed or open.
inline QByteArray PlainSquaresDxf(bool closed)
{
    QByteArray squares;
    for (const char* left : {"0", "200", "400"}) {
        const QByteArray right = QByteArray::number(QByteArray(left).toInt() + 100);
        squares += DxfPairs({{0, "LWPOLYLINE"},
                             {8, "0"},
                             {90, "4"},
                             {70, closed ? "1" : "0"},
                             {10, left},
                             {20, "0"},
                             {10, right.constData()},
                             {20, "0"},
                             {10, right.constData()},
                             {20, "100"},
                             {10, left},
                             {20, "100"}});
    }
    return DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}}) + squares + DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
}

} // namespace VeliraTest
