// Pattern files exchanged with other programs, on the started program as a person meets them: the
// skirt of another pattern program imported, a picture chosen for its fabric on the fabric page, the
// garment saved as a PacX file and opened again, and exported as DXF. The pieces keep their grain
// through the picture, the picture and the names come back with the PacX file, and the DXF export
// draws each grain where it runs. A DXF file of pieces too large for the program (a file in another
// unit) is refused with their size, the work as it was. Real mouse and key events; screenshots
// checked.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "PatternFileTexts.h"
#include "engine/core/PatternImportOption.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "support/FileBytes.h"
#include "support/ModalDialogs.h"
#include "support/RowDrag.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/DialogSelectSize.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PageTextureTransform.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLPropertyItem.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

using namespace Velira;

namespace pattern_file_exchange_test {

using PatternFileTexts::AnswerSizeChoice;

class PatternFileExchange : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }

    // A new garment, and a writable copy of the TRZ pattern of a triangle sewn to its mirrored copy
    // dropped on the 2D window, the size question answered; both pieces shown.
    void DropTheSewnTriangle(QString& amx)
    {
        StartWithNewGarment(editor, sheet);
        amx = WritableCopy(QStringLiteral("amx/front-sewn.amx"), QStringLiteral("front.amx"));
        AnswerSizeChoice();
        MainWindowScreen::DropFileOn(sheet->GetGraphicsView()->viewport(), amx);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 2u; }));
        ASSERT_EQ(editor->seamLinePairs.size(), 1u);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    }

    // The skirt of another pattern program in two sizes, imported as a person opens it.
    void ImportSkirt()
    {
        const QString dxf = folder.filePath(QStringLiteral("skirt.dxf"));
        ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/skirt_sizes_aama_r12.dxf"), dxf));
        ASSERT_TRUE(window->OpenFileByPath(dxf));
        ASSERT_EQ(editor->patterns.size(), 3u);
        ASSERT_NE(Piece("Waistband"), nullptr);
    }
    // A fixture file copied into the folder where a test changes it as the pattern program would.
    QString WritableCopy(const QString& fixture, const QString& name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/") + fixture, path));
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        return path;
    }
    Pattern* Piece(const QString& name) const
    {
        for (Pattern* piece : editor->patterns)
            if (piece->GetName().compare(name, Qt::CaseInsensitive) == 0)
                return piece;
        return nullptr;
    }
    std::map<QString, float> Grains() const
    {
        std::map<QString, float> grains;
        for (const Pattern* piece : editor->patterns)
            grains[piece->GetName()] = piece->grainAngle;
        return grains;
    }
    // The Name row of the pattern page shown, or none.
    QLineEdit* NameOnPage() const
    {
        auto* page = ShownPage<PatternPropertyWidget>();
        if (page == nullptr)
            return nullptr;
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (auto* row = dynamic_cast<VLEditorT<Element, QString>*>(widget);
                row != nullptr && row->ui.label->text() == QStringLiteral("Name"))
                return row->ui.lineEdit;
        return nullptr;
    }
    // The name typed into the Name row of the pattern page shown.
    void TypeName(const QString& name)
    {
        QLineEdit* line = NameOnPage();
        ASSERT_NE(line, nullptr) << "the pattern page's Name row";
        ScrollTo(line);
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, name);
        QTest::keyClick(line, Qt::Key_Return);
    }
    // The File menu's entry (File > Save As > Pattern, File > Export > Pattern Outlines), the name
    // typed into the file dialog it shows.
    QString WriteThroughFileMenu(QAction* entry, const QString& name)
    {
        const QString path = folder.filePath(name);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("pattern_exchange_save_dialog"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        EXPECT_FALSE(shot.isNull()) << "the file dialog showed";
        EXPECT_TRUE(QFileInfo::exists(path));
        return path;
    }
    // Save As > Pattern: the save writes the file and ends without a box.
    QString SaveAsPattern(const QString& name)
    {
        const std::size_t shown = boxes.shown.size();
        const QString path = WriteThroughFileMenu(window->ui.actionPacx_Save, name);
        EXPECT_EQ(boxes.shown.size(), shown) << "the save shows no box";
        return path;
    }
    // The pieces' fabric's row of the Fabric tab clicked (the skirt's pieces are all cut from the
    // default fabric); then the picture chosen with the texture row's open button of the fabric page.
    void ChooseFabricPicture(const QString& picture)
    {
        Fabric* fabric = editor->patterns.front()->fabric;
        ASSERT_NE(fabric, nullptr);
        ASSERT_NO_FATAL_FAILURE(StartedProgram::ChooseFabricPicture(fabric, picture));
        for (const Pattern* piece : editor->patterns) {
            const Texture* base = piece->FaceTexture(0, Texture::kBaseTexture);
            ASSERT_TRUE(base != nullptr && base->GetImage() != nullptr) << "every piece shows the picture";
        }
    }
    QString Picture()
    {
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(QColor(180, 30, 40));
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x)
                picture.setPixelColor(x, y, Qt::white);
        const QString path = folder.filePath(QStringLiteral("stripes.png"));
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    // Where each piece's texture starts in the window (its place on its fabric), by name.
    std::map<QString, vec2> TextureStarts() const
    {
        std::map<QString, vec2> starts;
        for (const Pattern* piece : editor->patterns)
            starts[piece->GetName()] = piece->GetGlobalMatrix().TransformPoint(piece->textureOrigin);
        return starts;
    }
    // View > Show All Patterns, and the 2D window drawn with it.
    void ShowAllPieces()
    {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
        sheet->update();
        QTest::qWait(100);
    }
    // Points spread over each piece, in the window, by name.
    std::map<QString, std::vector<vec2>> PointsOnPieces() const
    {
        std::map<QString, std::vector<vec2>> points;
        for (Pattern* piece : editor->patterns) {
            piece->UpdateBounds();
            const BoundingRectangle& box = piece->m_BoundingRectangle;
            std::vector<vec2>& inside = points[piece->GetName()];
            for (int i = 1; i < 12; ++i)
                for (int j = 1; j < 6; ++j) {
                    const vec2 at = box.m_Min + vec2((box.m_Max.x - box.m_Min.x) * float(i) / 12.f,
                                                     (box.m_Max.y - box.m_Min.y) * float(j) / 6.f);
                    if (piece->IsPointInside(piece->GetInverseGlobalMatrix().TransformPoint(at)))
                        inside.push_back(at);
                }
        }
        return points;
    }
    // Whether the 2D window, as it is now, shows a picture's red at each of the points.
    std::map<QString, std::vector<bool>> RedAt(const std::map<QString, std::vector<vec2>>& points,
                                               const QString& shotName)
    {
        std::map<QString, std::vector<bool>> red;
        const QImage shot = ScreenShot(sheet, shotName);
        for (const auto& [name, list] : points)
            for (const vec2& at : list) {
                const QColor c = shot.pixelColor(OnSheet(at));
                red[name].push_back(c.red() > 120 && c.green() < 90 && c.blue() < 100);
            }
        return red;
    }

    // The GrainAngle the PacX file gives each instance, by name.
    static std::map<QString, float> WrittenGrains(const QString& pacx)
    {
        std::map<QString, float> grains;
        const QByteArray text = VeliraTest::ReadAll(pacx);
        for (qsizetype at = text.indexOf("<Instance "); at >= 0; at = text.indexOf("<Instance ", at + 1)) {
            const QByteArray element = text.mid(at, text.indexOf('>', at) - at);
            const auto attribute = [&element](const QByteArray& name) {
                const qsizetype from = element.indexOf(name + "=\"") + name.size() + 2;
                return element.mid(from, element.indexOf('"', from) - from);
            };
            grains[QString::fromUtf8(attribute("PatternName"))] = attribute("GrainAngle").toFloat();
        }
        return grains;
    }

    // The same pieces with the same grain (degrees, the files' six digits).
    static void ExpectSameGrains(const std::map<QString, float>& actual, const std::map<QString, float>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (const auto& [name, grain] : expected) {
            const auto found = actual.find(name);
            ASSERT_NE(found, actual.end()) << name.toStdString();
            EXPECT_LT(TurnBetween(found->second, grain), 0.01f) << name.toStdString();
        }
    }
    // Degrees between two directions, whichever way round.
    static float TurnBetween(float a, float b)
    {
        const float d = std::fmod(std::fabs(a - b), 360.f);
        return std::min(d, 360.f - d);
    }

    // A DXF file of one piece as pattern systems write it: a block FRONT with its cut line on layer 1
    // through the corners (millimetres) and, when given, an open internal line on layer 8; with own,
    // as the program's export writes it, its author and version texts and the internal line marked
    // as an internal shape. With again, a second block follows that names its piece FRONT too, its
    // cut line through those corners.
    static void WritePieceFile(const QString& path, const std::vector<vec2>& corners,
                               const std::vector<vec2>& internal = {}, bool own = false,
                               const std::vector<vec2>& again = {})
    {
        QByteArray text;
        const auto pair = [&text](int code, const QByteArray& value) {
            text += QByteArray::number(code).rightJustified(3, ' ') + "\r\n" + value + "\r\n";
        };
        const auto polyline = [&](const char* layer, const std::vector<vec2>& points, bool closed) {
            pair(0, "POLYLINE");
            pair(8, layer);
            pair(66, "1");
            pair(70, closed ? "1" : "0");
            if (own)
                pair(250, closed ? "2" : "1");
            for (const vec2& p : points) {
                pair(0, "VERTEX");
                pair(8, layer);
                pair(10, QByteArray::number(p.x, 'f', 3));
                pair(20, QByteArray::number(p.y, 'f', 3));
            }
            pair(0, "SEQEND");
        };
        const auto label = [&](const char* y, const char* line) {
            pair(0, "TEXT");
            pair(8, "1");
            pair(10, "20.0");
            pair(20, y);
            pair(40, "2.5");
            pair(1, line);
        };
        pair(0, "SECTION");
        pair(2, "BLOCKS");
        pair(0, "BLOCK");
        pair(8, "1");
        pair(2, "FRONT");
        pair(70, "0");
        polyline("1", corners, true);
        if (!internal.empty())
            polyline("8", internal, false);
        label("20.0", "Piece Name: FRONT");
        if (own) {
            for (const char* line : {"AUTHOR: BRE Drapeworks Inc.", "VERSION: 2"})
                label("40.0", line);
        }
        pair(0, "ENDBLK");
        if (!again.empty()) {
            pair(0, "BLOCK");
            pair(8, "1");
            pair(2, "FRONT_2");
            pair(70, "0");
            polyline("1", again, true);
            label("20.0", "Piece Name: FRONT");
            pair(0, "ENDBLK");
        }
        pair(0, "ENDSEC");
        pair(0, "EOF");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
    // 2D Pattern > Refresh Patterns with the mouse, its question answered YES.
    void RefreshThroughMenu()
    {
        boxes.answer = MessageBoxResult::Yes;
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
        ASSERT_FALSE(boxes.shown.empty()) << "the refresh asks first";
        QStringList texts;
        for (const auto& box : boxes.shown)
            texts << box.request.text;
        EXPECT_TRUE(boxes.shown.back().request.text.contains(QStringLiteral("The DXF file is incompatible")))
            << "boxes shown: " << texts.join(QStringLiteral(" | ")).toStdString();
        boxes.shown.clear();
        QTest::qWait(100);
    }
    // Where the shape's points lie on the sheet.
    static std::vector<vec2> GlobalPoints(const Shape2D& shape)
    {
        std::vector<vec2> points;
        const Matrix3 global = shape.GetGlobalMatrix();
        for (const Point* point : shape.m_PointList)
            points.push_back(global.TransformPoint(point->position));
        return points;
    }
    static void ExpectSamePoints(const std::vector<vec2>& actual, const std::vector<vec2>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-2f) << "point " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-2f) << "point " << i;
        }
    }
    // The pixels of the area that differ between two pictures of the 2D window.
    static int Differing(const QImage& a, const QImage& b, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += ColourDistance(a.pixel(x, y), b.pixel(x, y)) > 24 ? 1 : 0;
        return count;
    }
    static int ColourDistance(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }

    QTemporaryDir folder;
    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// The skirt's waistband runs its grain along the band (270 degrees). A picture chosen for the fabric
// on the fabric page leaves every piece's grain as it was: in the program, in the PacX file saved
// after it, and in the DXF export, whose waistband blocks draw the grain along the band in each size.
TEST_F(PatternFileExchange, APictureChosenForTheFabricKeepsEveryPiecesGrain)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportSkirt());
    const std::map<QString, float> grains = Grains();
    EXPECT_FLOAT_EQ(Piece("Waistband")->grainAngle, 270.f);
    ExpectSameGrains(WrittenGrains(SaveAsPattern(QStringLiteral("before.pacx"))), grains);

    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(Picture()));
    ExpectSameGrains(Grains(), grains);
    const QImage shot = ScreenShot(frame, QStringLiteral("pattern_exchange_textured"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(frame, sheet)), 3) << "the pieces are drawn";
    ExpectSameGrains(WrittenGrains(SaveAsPattern(QStringLiteral("after.pacx"))), grains);

    PatternImportOption option;
    option.sourcePath = WriteThroughFileMenu(window->ui.action_ExportDXF, QStringLiteral("outlines.dxf"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("Exported to "))) << "the export's confirmation";
    boxes.shown.clear();
    DXFLoader loader(option);
    ASSERT_TRUE(loader.Load());
    ASSERT_TRUE(loader.BuildBlocks());
    int bands = 0;
    for (const DXFPiece& piece : loader.GetPieces()) {
        for (const DXFBlock& block : piece.blocks) {
            SCOPED_TRACE(block.blockName.toStdString());
            ASSERT_EQ(block.grainLines.size(), 1u);
            const Pattern* pattern = Piece(piece.name);
            ASSERT_NE(pattern, nullptr);
            EXPECT_LT(TurnBetween(block.grainAngle, pattern->grainAngle), 0.01f);
            if (pattern != Piece("Waistband"))
                continue;
            ++bands;
            const std::vector<vec2>& ends = block.grainLines.front().points;
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_GT(std::fabs(ends[1].x - ends[0].x), 10.f * std::fabs(ends[1].y - ends[0].y)) << "along the band";
        }
    }
    EXPECT_EQ(bands, 2) << "the waistband in both sizes";
    ExpectNoBox();
}

// The skirt of two sizes imported, its Back renamed "Other" on the pattern page and 2D Pattern >
// Refresh Patterns answered YES: the file's Back matches no pattern now, so each of its sizes comes
// in as a new "Back", the file's larger size larger, and one Ctrl+Z takes them away again. Only the
// imported size came in.
TEST_F(PatternFileExchange, ARefreshBringsEverySizeOfAPieceNoPatternIsNamedAfter)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportSkirt());
    Pattern* back = Piece("Back");
    ASSERT_NE(back, nullptr);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    Tool(window->ui.action_PatternEdit);
    const QPoint inside = OnSheet(VeliraTest::Inside(*back));
    QTest::mouseMove(sheet, inside);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, inside);
    ASSERT_NO_FATAL_FAILURE(TypeName(QStringLiteral("Other")));
    ASSERT_EQ(back->GetName(), QStringLiteral("Other"));
    const std::vector<Pattern*> before(editor->patterns.begin(), editor->patterns.end());
    const int step = editor->curStackPos;

    ASSERT_NO_FATAL_FAILURE(RefreshThroughMenu());
    std::vector<Pattern*> added;
    for (Pattern* piece : editor->patterns)
        if (std::find(before.begin(), before.end(), piece) == before.end())
            added.push_back(piece);
    ASSERT_EQ(added.size(), 2u) << "one new piece for each of the file's sizes of Back";
    float widths[2] = {};
    for (std::size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(added[i]->GetName(), QStringLiteral("Back"));
        float least = 1e30f, most = -1e30f;
        for (const vec2& point : GlobalPoints(*added[i])) {
            least = std::min(least, point.x);
            most = std::max(most, point.x);
        }
        widths[i] = most - least;
    }
    EXPECT_GT(std::fabs(widths[0] - widths[1]), 1.f) << "two sizes, not one twice: " << widths[0] << ", " << widths[1];
    EXPECT_EQ(back->GetName(), QStringLiteral("Other")) << "the renamed piece stays";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->curStackPos, step) << "the refresh is one step";
    EXPECT_EQ(editor->patterns.size(), before.size()) << "one undo takes both away";
    ExpectNoBox();
}

// Two pieces drawn, the second named as the first on the pattern page, and File > Export > Pattern
// Outlines (DXF) chosen in a garment without sizes: the file's blocks are the name with M and, for the
// second piece, with its id too, and that piece takes the longer name, which its page shows at once;
// both blocks' PIECE NAME texts keep the name the pieces shared.
TEST_F(PatternFileExchange, ADxfExportGivesTheSecondPieceOfANameItsBlocksName)
{
    StartWithNewGarment(editor, sheet);
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 8, h / 4), QPoint(w * 3 / 8, h * 3 / 4));
    DrawRectangle(QPoint(w * 5 / 8, h / 4), QPoint(w * 7 / 8, h * 3 / 4));
    ASSERT_EQ(editor->patterns.size(), 2u);
    ASSERT_TRUE(editor->m_SizeNames.isEmpty());
    Pattern& first = *editor->patterns[0];
    Pattern& second = *editor->patterns[1];
    const QString shared = first.GetName();
    Tool(window->ui.action_PatternEdit);
    const QPoint inside = OnSheet(VeliraTest::Inside(second));
    QTest::mouseMove(sheet, inside);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, inside);
    ASSERT_NO_FATAL_FAILURE(TypeName(shared));
    ASSERT_EQ(second.GetName(), shared);

    PatternImportOption option;
    option.sourcePath = WriteThroughFileMenu(window->ui.action_ExportDXF, QStringLiteral("twins.dxf"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("Exported to "))) << "the export's confirmation";
    boxes.shown.clear();
    const QString longer = shared + QStringLiteral("_M_") + QString::number(second.id);
    EXPECT_EQ(first.GetName(), shared);
    EXPECT_EQ(second.GetName(), longer);
    QLineEdit* name = NameOnPage();
    ASSERT_NE(name, nullptr) << "the second piece's page still shown";
    EXPECT_EQ(name->text(), longer) << "the page shows the piece's new name";

    DXFLoader loader(option);
    ASSERT_TRUE(loader.Load());
    ASSERT_TRUE(loader.BuildBlocks());
    QStringList blocks;
    for (const DXFPiece& piece : loader.GetPieces())
        for (const DXFBlock& block : piece.blocks) {
            blocks << block.blockName;
            EXPECT_EQ(block.pieceName, shared);
            EXPECT_EQ(block.sizeName, QStringLiteral("M"));
        }
    EXPECT_EQ(blocks, (QStringList{shared + QStringLiteral("_M"), longer}));
    ExpectNoBox();
}

// The skirt's fabric given a picture turned by 30 degrees on the fabric page (its waistband's grain
// runs at 270): Save As > Pattern gives each piece's "Fabric" its grain as "Angle", and File > Open >
// Pattern brings back both the grains and the picture's own turn. A file of another program, whose
// "Fabric" gives the grain alone, turns the piece by it and leaves the picture unturned.
TEST_F(PatternFileExchange, APatternFileKeepsThePiecesGrainAndTheTexturesOwnTurn)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportSkirt());
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(Picture()));
    auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_NE(page, nullptr);
    VLDoubleSpinboxT<Fabric, float>* angle = page->GetMaterialPage(0)->textureTransform->GetAngleControl(0);
    ASSERT_NE(angle, nullptr);
    ScrollTo(angle);
    QLineEdit* edit = angle->spinBox->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QTest::keyClick(angle->spinBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(angle->spinBox, QStringLiteral("30"));
    QTest::keyClick(angle->spinBox, Qt::Key_Return);
    const Texture* turned = Piece("Waistband")->FaceTexture(0, Texture::kBaseTexture);
    ASSERT_NE(turned, nullptr);
    ASSERT_FLOAT_EQ(turned->m_Angle, 30.f) << "the page turned the picture";
    const std::map<QString, float> grains = Grains();
    ASSERT_FLOAT_EQ(grains.at(QStringLiteral("Waistband")), 270.f);

    const QString pacx = SaveAsPattern(QStringLiteral("turned.pacx"));
    QDomDocument written;
    ASSERT_TRUE(written.setContent(VeliraTest::ReadAll(pacx)));
    std::map<QString, QString> names;
    for (QDomElement e = written.documentElement().firstChildElement(QStringLiteral("Pattern")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Pattern"))) {
        const QDomElement instance = e.firstChildElement(QStringLiteral("Instance"));
        names[instance.attribute(QStringLiteral("GID"))] = instance.attribute(QStringLiteral("PatternName"));
    }
    const QDomElement list = written.documentElement().firstChildElement(QStringLiteral("FabricList"));
    int fabrics = 0;
    for (QDomElement e = list.firstChildElement(QStringLiteral("Fabric")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Fabric")), ++fabrics) {
        const QString name = names[e.attribute(QStringLiteral("InstanceGID"))];
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(grains.count(name), 1u);
        EXPECT_LT(TurnBetween(e.attribute(QStringLiteral("Angle")).toFloat(), grains.at(name)), 0.01f)
            << "the piece's grain";
    }
    EXPECT_EQ(fabrics, 3);

    // Opened again on a new garment.
    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_TRUE(editor->patterns.empty());
    AnswerSizeChoice();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_dialog"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    ExpectSameGrains(Grains(), grains);
    for (const Pattern* piece : editor->patterns) {
        SCOPED_TRACE(piece->GetName().toStdString());
        const Texture* base = piece->FaceTexture(0, Texture::kBaseTexture);
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->m_Angle, 30.f) << "the picture's own turn";
    }

    // The file as another program writes it: the grain on "Fabric" alone.
    QByteArray text = VeliraTest::ReadAll(pacx);
    text.replace(QByteArrayLiteral(" TextureAngle=\"30\""), QByteArray());
    const qsizetype grainAt = text.indexOf(" GrainAngle=\"");
    ASSERT_GE(grainAt, 0);
    while (text.indexOf(" GrainAngle=\"") >= 0) {
        const qsizetype from = text.indexOf(" GrainAngle=\"");
        text.remove(from, text.indexOf('"', from + 13) + 1 - from);
    }
    const QString other = folder.filePath(QStringLiteral("other.pacx"));
    ASSERT_TRUE(VeliraTest::WriteAll(other, text));
    ChooseFromFileMenu(window->ui.action_NewFile);
    // The opened garment was not saved since: New asks first.
    ASSERT_EQ(boxes.shown.size(), 1u);
    boxes.shown.clear();
    ASSERT_TRUE(editor->patterns.empty());
    AnswerSizeChoice();
    MainWindowScreen::AnswerFileDialog(other, QStringLiteral("pattern_exchange_open_dialog"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    ExpectSameGrains(Grains(), grains);
    for (const Pattern* piece : editor->patterns) {
        SCOPED_TRACE(piece->GetName().toStdString());
        const Texture* base = piece->FaceTexture(0, Texture::kBaseTexture);
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->m_Angle, 0.f) << "the file gives no turn of the picture";
    }
    ExpectNoBox();
}

// Save As > Pattern, then File > Open > Pattern: the pieces come back with their names and grain,
// and their fabric shows the picture again, one fabric for the pieces that shared one.
TEST_F(PatternFileExchange, APatternFileOpenedAgainGivesTheFabricItsPictureAndThePiecesTheirNames)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportSkirt());
    const QString picture = Picture();
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(picture));
    const std::map<QString, float> grains = Grains();
    const QString fabricName = editor->patterns.front()->fabric->GetName();
    const QString pacx = SaveAsPattern(QStringLiteral("skirt.pacx"));
    ASSERT_TRUE(VeliraTest::ReadAll(pacx).contains("Path=\"" + picture.toUtf8() + "\""))
        << VeliraTest::ReadAll(pacx).right(800).toStdString();

    // A new garment, then the file opened: its pieces come on the fabric of the name the file
    // gives, which the new garment's fabric of that name takes, picture and all.
    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_TRUE(editor->patterns.empty());
    AnswerSizeChoice();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_dialog"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    ExpectSameGrains(Grains(), grains);
    const Fabric* shared = editor->patterns.front()->fabric;
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetName(), fabricName) << "the fabric the file names";
    const QStringList listed = ListedRows(window->fabricList);
    EXPECT_EQ(listed.count(fabricName), 1) << listed.join(QStringLiteral(", ")).toStdString();
    for (const Pattern* piece : editor->patterns) {
        SCOPED_TRACE(piece->GetName().toStdString());
        EXPECT_EQ(piece->fabric, shared) << "one fabric, as before";
        const Texture* base = piece->FaceTexture(0, Texture::kBaseTexture);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->GetImagePath(), picture);
        EXPECT_NE(base->GetImage(), nullptr) << "the picture is loaded";
    }
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    const QImage opened = ScreenShot(frame, QStringLiteral("pattern_exchange_reopened"));
    // The picture's red shows on the pieces in the 2D window.
    const QImage area = opened.copy(WidgetShots::AreaIn(frame, sheet));
    int red = 0;
    for (int y = 0; y < area.height(); y += 2)
        for (int x = 0; x < area.width(); x += 2) {
            const QColor c = area.pixelColor(x, y);
            red += c.red() > 120 && c.green() < 90 && c.blue() < 100;
        }
    EXPECT_GT(red, 100) << "the pieces show the fabric's picture";
    // Only the question whether to save the new garment, answered no.
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// File > Open > Pattern of a file whose internal shape does not close but is marked as a hole: the
// shape comes in as an internal line, the piece is cloth all over, in the 3D window too, and no
// internal error comes up. Taken as a hole, the open shape had the piece's mesh look for an inside
// it does not have.
TEST_F(PatternFileExchange, AnOpenShapeMarkedAsAHoleComesInAsAnInternalLine)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx =
        WritableCopy(QStringLiteral("pacx/square-with-an-open-hole.pacx"), QStringLiteral("open.pacx"));
    // The size, should the open ask for it, taken as offered; the answer goes with the test.
    QTimer sizeAnswer;
    QObject::connect(&sizeAnswer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
            dialog != nullptr && dialog->isVisible())
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    sizeAnswer.start(20);
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_hole"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    Pattern* square = editor->patterns.front();
    ASSERT_EQ(square->InternalShapes.size(), 1u);
    const Shape2D* shape = square->InternalShapes.front();
    EXPECT_FALSE(shape->m_LineList.IsClosed());
    EXPECT_FALSE(shape->m_IsHole) << "an internal line";
    // The piece's mesh covers the whole square, inside the U as well: 400 x 400 mm.
    ASSERT_TRUE(QTest::qWaitFor([square] { return square->triangles.size() >= 3; }));
    double area = 0.;
    for (std::size_t t = 0; t + 2 < square->triangles.size(); t += 3) {
        const vec2 a = square->positions[square->triangles[t]];
        const vec2 b = square->positions[square->triangles[t + 1]];
        const vec2 c = square->positions[square->triangles[t + 2]];
        area += 0.5 * std::abs(double((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
    }
    EXPECT_NEAR(area, 400. * 400., 400. * 400. * 0.02) << "no part of the piece is cut away";
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// File > Open > Pattern of a piece whose outline is one cubic Bezier line ending at its own start,
// with a hole made the same way: each comes in as a closed curve from its one corner through its
// two control points back to it, the piece's cloth fills the loop but for the hole, and the 2D window
// fills the piece there. The line's end was taken for a third control point, and the piece came in
// as a dot.
TEST_F(PatternFileExchange, AnOutlineOfOneCurveEndingAtItsStartOpensAsThatClosedCurve)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx = WritableCopy(QStringLiteral("pacx/one-curve-loops.pacx"), QStringLiteral("loops.pacx"));
    QTimer sizeAnswer;
    QObject::connect(&sizeAnswer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
            dialog != nullptr && dialog->isVisible())
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    sizeAnswer.start(20);
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_loops"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }))
        << (boxes.shown.empty() ? std::string("no message") : boxes.shown.back().request.text.toStdString());
    Pattern* loop = editor->patterns.front();
    ASSERT_EQ(loop->InternalShapes.size(), 1u);
    // The loops of the file: corner, two control points, scale and height of the corner.
    struct Loop
    {
        const Shape2D* shape;
        vec2 corner, first, second;
    };
    const Loop loops[] = {{loop, {0, 0}, {600, 600}, {-600, 600}},
                          {loop->InternalShapes.front(), {0, 150}, {150, 300}, {-150, 300}}};
    // The area a loop encloses, from its curve sampled finely.
    const auto enclosed = [](const Loop& l) {
        double area = 0.;
        constexpr int kSteps = 4000;
        const auto at = [&l](double t) {
            const double u = 1. - t;
            return std::array<double, 2>{u * u * u * l.corner.x + 3 * u * u * t * l.first.x +
                                             3 * u * t * t * l.second.x + t * t * t * l.corner.x,
                                         u * u * u * l.corner.y + 3 * u * u * t * l.first.y +
                                             3 * u * t * t * l.second.y + t * t * t * l.corner.y};
        };
        for (int i = 0; i < kSteps; ++i) {
            const auto a = at(double(i) / kSteps);
            const auto b = at(double(i + 1) / kSteps);
            area += 0.5 * (a[0] * b[1] - b[0] * a[1]);
        }
        return std::abs(area);
    };
    for (const Loop& l : loops) {
        SCOPED_TRACE(l.shape == loop ? "the outline" : "the hole");
        ASSERT_TRUE(l.shape->m_LineList.IsClosed());
        ASSERT_EQ(l.shape->m_PointList.size(), 1u) << "the one corner";
        ASSERT_EQ(l.shape->m_LineList.size(), 1u);
        const Line* line = l.shape->m_LineList.front();
        EXPECT_EQ(line->GetKind(), LineKind::CubicBezier);
        EXPECT_EQ(line->m_StartPoint, l.shape->m_PointList.front());
        EXPECT_EQ(line->m_EndPoint, line->m_StartPoint);
        ASSERT_EQ(line->m_ControlPoints.size(), 2u);
        EXPECT_EQ(line->m_ControlPoints[0]->position, l.first);
        EXPECT_EQ(line->m_ControlPoints[1]->position, l.second);
        EXPECT_NEAR(line->GetPointAt(0.5f).y, l.corner.y + 0.75f * (l.first.y - l.corner.y), 1.f);
    }
    EXPECT_TRUE(loop->InternalShapes.front()->m_IsHole);
    // The cloth fills the loop but for the hole.
    ASSERT_TRUE(QTest::qWaitFor([loop] { return loop->triangles.size() >= 3; }));
    double area = 0.;
    for (std::size_t t = 0; t + 2 < loop->triangles.size(); t += 3) {
        const vec2 a = loop->positions[loop->triangles[t]];
        const vec2 b = loop->positions[loop->triangles[t + 1]];
        const vec2 c = loop->positions[loop->triangles[t + 2]];
        area += 0.5 * std::abs(double((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
    }
    const double expected = enclosed(loops[0]) - enclosed(loops[1]);
    EXPECT_NEAR(area, expected, expected * 0.03);
    // The 2D window fills the piece inside the loop, beside the hole, as it does not far outside.
    const QImage view = ScreenShot(sheet, QStringLiteral("pattern_exchange_loops_2d"));
    const QPoint inside = OnSheet(vec2(60.f, 400.f));
    const QPoint hole = OnSheet(vec2(15.f, 230.f));
    const QPoint outside = OnSheet(vec2(60.f, -100.f));
    ASSERT_TRUE(view.rect().contains(inside) && view.rect().contains(hole) && view.rect().contains(outside));
    EXPECT_NE(view.pixel(inside), view.pixel(outside)) << "the piece is drawn inside its loop";
    EXPECT_NE(view.pixel(hole), view.pixel(inside)) << "the hole shows the sheet";
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// File > Open > Pattern of a square whose right side is a line of a kind the program does not draw,
// through a middle point inside the square, and whose internal line is another such line: each joins
// its ends straight, and its middle point is no point of the piece, nor drawn in the 2D window. The
// middle points stayed behind as lone points of the piece and the internal line.
TEST_F(PatternFileExchange, ALineOfAKindTheProgramDoesNotDrawLeavesNoLonePointBehind)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx =
        WritableCopy(QStringLiteral("pacx/line-of-an-unknown-type.pacx"), QStringLiteral("unknown.pacx"));
    QTimer sizeAnswer;
    QObject::connect(&sizeAnswer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
            dialog != nullptr && dialog->isVisible())
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    sizeAnswer.start(20);
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_unknown_kind"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }))
        << (boxes.shown.empty() ? std::string("no message") : boxes.shown.back().request.text.toStdString());
    Pattern* square = editor->patterns.front();
    ASSERT_EQ(square->InternalShapes.size(), 1u);
    struct Case
    {
        const Shape2D* shape;
        std::vector<vec2> corners;
        int side;
        vec2 middle;
    };
    const Case cases[] = {{square, {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}, 1, {120, 50}},
                          {square->InternalShapes.front(), {{-100, 0}, {100, 0}}, 0, {0, 120}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape == square ? "the outline" : "the internal line");
        std::vector<vec2> points;
        for (const Point* point : c.shape->m_PointList)
            points.push_back(point->position);
        EXPECT_EQ(points, c.corners) << "the corners alone";
        ASSERT_LT(std::size_t(c.side), c.shape->m_LineList.size());
        const Line* side = c.shape->m_LineList[std::size_t(c.side)];
        EXPECT_EQ(side->GetKind(), LineKind::Straight);
        EXPECT_TRUE(side->m_ControlPoints.empty());
        ASSERT_NE(side->m_StartPoint, nullptr);
        ASSERT_NE(side->m_EndPoint, nullptr);
        EXPECT_EQ(side->m_StartPoint->position, c.corners[std::size_t(c.side)]);
        EXPECT_EQ(side->m_EndPoint->position, c.corners[std::size_t(c.side + 1) % c.corners.size()]);
    }
    // The 2D window draws no point where the right side's middle point lay, inside the square: it
    // shows there what it shows beside it.
    const QImage view = ScreenShot(sheet, QStringLiteral("pattern_exchange_unknown_kind_2d"));
    const auto darkAround = [&view](const QPoint& at) {
        int dark = 0;
        for (int y = at.y() - 4; y <= at.y() + 4; ++y)
            for (int x = at.x() - 4; x <= at.x() + 4; ++x)
                if (view.rect().contains(x, y) && qGray(view.pixel(x, y)) < 60)
                    ++dark;
        return dark;
    };
    const QPoint stray = OnSheet(vec2(120.f, 50.f));
    ASSERT_TRUE(view.rect().contains(stray));
    EXPECT_EQ(darkAround(stray), darkAround(OnSheet(vec2(120.f, -60.f)))) << "no lone point drawn";
    EXPECT_GT(darkAround(OnSheet(vec2(200.f, 200.f))), 0) << "the corners are drawn";
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// File > Open > Pattern of a file whose one piece fails the outline check (two corners a twentieth of
// a millimetre apart), size M chosen: the file is refused in words before the work makes way, the
// two pieces drawn are still there and still drawn, and nothing asks to save them. The work was
// replaced by an empty garment. A file with that piece beside a good one still opens with the good
// one, the bad one reported.
TEST_F(PatternFileExchange, AFileOfNoPieceThatCanBeMadeIsRefusedAndTheWorkStays)
{
    StartWithNewGarment(editor, sheet);
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
    DrawRectangle(QPoint(w * 3 / 5, h / 3), QPoint(w * 4 / 5, h * 2 / 3));
    ASSERT_EQ(editor->patterns.size(), 2u);
    const std::vector<Pattern*> drawn = editor->patterns;
    const QString title = window->dockWidget_Pattern->windowTitle();
    std::vector<vec2> insides;
    for (const Pattern* piece : drawn)
        insides.push_back(VeliraTest::Inside(*piece));
    const QPoint bare(w / 2 + 10, h / 8 + 10);
    const QImage before = ScreenShot(sheet, QStringLiteral("pattern_exchange_no_piece_before"));
    for (const vec2& at : insides)
        ASSERT_NE(before.pixel(OnSheet(at)), before.pixel(bare)) << "the pieces are drawn";
    const auto open = [this](const char* fixture, const char* name) {
        const QString path = WritableCopy(QStringLiteral("pacx/") + QLatin1String(fixture), QLatin1String(name));
        boxes.shown.clear();
        AnswerSizeChoice();
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("pattern_exchange_open_no_piece"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
        EXPECT_FALSE(shot.isNull()) << "the file dialog showed";
    };
    const std::string refusal = "Points are too close together. Please move or remove a point.\n"
                                "Failed to load. Invalid Shape. Pattern/InternalShape GID = 1 Pattern Name : First";
    const auto shownTexts = [this] {
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown)
            texts.push_back(box.request.text.toStdString());
        return texts;
    };

    open("corners-too-close.pacx", "crossed.pacx");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); })) << "the file is refused in words";
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{"Failed to load PacX file\nIt holds no piece that can be made.\n" + refusal})
        << "one box, and no question about saving the work";
    EXPECT_EQ(editor->patterns, drawn) << "the pieces drawn";
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), title);
    const QImage after = ScreenShot(sheet, QStringLiteral("pattern_exchange_no_piece_after"));
    for (const vec2& at : insides)
        EXPECT_EQ(after.pixel(OnSheet(at)), before.pixel(OnSheet(at))) << "the pieces are still drawn";

    open("corners-too-close-beside-a-square.pacx", "beside.pacx");
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }))
        << (boxes.shown.empty() ? std::string("no message") : boxes.shown.back().request.text.toStdString());
    EXPECT_EQ(editor->patterns.front()->GetName(), QStringLiteral("Square"));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"File not saved. Do you want to save?", refusal}));
}

// A piece of a garment without sizes, drawn with the polygon tool, with a graphic placed on it
// (Graphic > Graphic, a picture, a click on the piece, OK) and an internal rectangle: Save As >
// Pattern writes the outline, the internal shape and the graphic each in one point list of the size
// "M", under a root whose current size is "M"; File > New and File > Open > Pattern bring the piece
// back with its outline and internal shape, asking for no size and giving the garment none. The
// lists named no size, nor did the root.
TEST_F(PatternFileExchange, APieceWithoutSizesWritesThePlainSizeAndOpensAgainWithoutSizes)
{
    StartWithNewGarment(editor, sheet);
    const QString picture = Picture();
    const QPoint middle = sheet->rect().center();
    Pattern* piece = DrawPiece(middle, 120, 150);
    ASSERT_NE(piece, nullptr);
    QImage chooser;
    MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("pattern_exchange_graphic_picture"), chooser);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
    bool sized = false;
    VeliraTest::WhenShownLater<DialogCreateRectangle>(
        [](DialogCreateRectangle& shown) {
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        sized);
    const QPoint onPiece = middle + QPoint(-60, 90);
    QTest::mouseMove(sheet, onPiece);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the click placed the graphic";
    DrawInternalRectangle(middle + QPoint(-60, -100), middle + QPoint(0, -40));
    QTest::qWait(100);
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the rectangle is drawn inside the piece";
    ASSERT_TRUE(editor->m_SizeNames.isEmpty());
    const auto localPoints = [](const Shape2D& shape) {
        std::vector<vec2> points;
        for (const Point* point : shape.m_PointList)
            points.push_back(point->position);
        return points;
    };
    const std::vector<vec2> outline = localPoints(*piece);
    const std::vector<vec2> internal = localPoints(*piece->InternalShapes.front());
    boxes.shown.clear();

    const QString pacx = SaveAsPattern(QStringLiteral("plain.pacx"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(VeliraTest::ReadAll(pacx)));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("CurrentSize")), QStringLiteral("M"));
    for (const char* holder : {"BoundaryShape", "InternalShape", "OverlayTexture"}) {
        SCOPED_TRACE(holder);
        const QDomNodeList found = document.elementsByTagName(QLatin1String(holder));
        ASSERT_EQ(found.size(), 1);
        int lists = 0;
        for (QDomElement list = found.at(0).firstChildElement(QStringLiteral("PointList")); !list.isNull();
             list = list.nextSiblingElement(QStringLiteral("PointList"))) {
            ++lists;
            EXPECT_EQ(list.attribute(QStringLiteral("Size")), QStringLiteral("M"));
            EXPECT_EQ(list.elementsByTagName(QStringLiteral("Point")).size(), 4);
        }
        EXPECT_EQ(lists, 1);
    }

    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_TRUE(editor->patterns.empty());
    // A size choice, should one show, is answered with Load and noted.
    bool asked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&asked] {
        if (auto* dialog = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
            dialog != nullptr && dialog->isVisible()) {
            asked = true;
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        }
    });
    poll.start(20);
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_plain"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    EXPECT_FALSE(asked) << "a file without sizes asks for none";
    EXPECT_TRUE(editor->m_SizeNames.isEmpty()) << editor->m_SizeNames.join(' ').toStdString();
    const Pattern& opened = *editor->patterns.front();
    ASSERT_EQ(opened.InternalShapes.size(), 1u);
    const std::vector<vec2> openedOutline = localPoints(opened);
    const std::vector<vec2> openedInternal = localPoints(*opened.InternalShapes.front());
    ASSERT_EQ(openedOutline.size(), outline.size());
    ASSERT_EQ(openedInternal.size(), internal.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(openedOutline[i].x, outline[i].x, 0.01f) << i;
        EXPECT_NEAR(openedOutline[i].y, outline[i].y, 0.01f) << i;
    }
    for (std::size_t i = 0; i < internal.size(); ++i) {
        EXPECT_NEAR(openedInternal[i].x, internal[i].x, 0.01f) << i;
        EXPECT_NEAR(openedInternal[i].y, internal[i].y, 0.01f) << i;
    }
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// A piece moved on its fabric with the Transform 2D Texture tool, then Save As > Pattern, File > New
// and File > Open > Pattern: every piece lies on its fabric where it lay, the moved one too, and the
// 2D window shows the picture's stripes on each piece where it showed them before.
TEST_F(PatternFileExchange, APieceMovedOnItsFabricLiesThereAgainInTheOpenedPatternFile)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportSkirt());
    // Wide stripes, half red and half white, so that a few of them cross each piece.
    QImage stripes(640, 320, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            stripes.setPixelColor(x, y, QColor(180, 30, 40));
    const QString picture = folder.filePath(QStringLiteral("wide-stripes.png"));
    ASSERT_TRUE(stripes.save(picture));
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(picture));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    Pattern* band = Piece("Waistband");
    const vec2 bandBefore = TextureStarts().at(band->GetName());
    UseCommand(window->ui.action_EditTexture);
    ASSERT_EQ(editor->GetEditMode(), EditMode::EditTexture);
    band->UpdateBounds();
    const QPoint from = OnSheet(band->m_BoundingRectangle.GetCentre());
    DragOnSheet(from, from + QPoint(23, -17));
    const std::map<QString, vec2> starts = TextureStarts();
    ASSERT_GT(Length(starts.at(band->GetName()) - bandBefore), 5.f) << "the drag moved the piece on its fabric";
    // The pattern tool again, a click beside the pieces to let go of the band, and the whole sheet in
    // view, as after the opening.
    UseCommand(window->ui.action_PatternEdit);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ShowAllPieces();
    const std::map<QString, std::vector<vec2>> points = PointsOnPieces();
    const std::map<QString, std::vector<bool>> shown =
        RedAt(points, QStringLiteral("pattern_exchange_moved_on_fabric"));
    const QString pacx = SaveAsPattern(QStringLiteral("moved.pacx"));

    // A new garment, then the file opened in the size the pieces showed.
    const QString shownSize = editor->m_SizeNames.value(editor->m_CurrentSize);
    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_TRUE(editor->patterns.empty());
    AnswerSizeChoice([shownSize](DialogSelectSize& dialog) {
        const QList<QListWidgetItem*> rows = dialog.sizeList->findItems(shownSize, Qt::MatchExactly);
        if (!rows.isEmpty())
            QTest::mouseClick(dialog.sizeList->viewport(), Qt::LeftButton, {},
                              dialog.sizeList->visualItemRect(rows.front()).center());
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_moved"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    ASSERT_EQ(editor->m_SizeNames.value(editor->m_CurrentSize), shownSize);
    ShowAllPieces();
    const std::map<QString, vec2> reopened = TextureStarts();
    const std::map<QString, std::vector<bool>> shownAgain =
        RedAt(points, QStringLiteral("pattern_exchange_moved_on_fabric_reopened"));
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(reopened.count(name), 1u);
        EXPECT_LT(Length(reopened.at(name) - start), 0.02f) << "where the piece lies on its fabric";
        const std::vector<bool>& before = shown.at(name);
        const std::vector<bool>& after = shownAgain.at(name);
        ASSERT_EQ(after.size(), before.size());
        ASSERT_GT(std::count(before.begin(), before.end(), true), 0) << "the red stripes show";
        ASSERT_GT(std::count(before.begin(), before.end(), false), 0) << "the white stripes show";
        std::size_t same = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            same += before[i] == after[i];
        // Some slack for points that fall on a stripe's edge or on a line drawn over the piece.
        EXPECT_GE(same * 10, before.size() * 9) << "the stripes lie where they lay";
    }
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// The program's first start in its process, whose default fabric is the one the start made (a
// later start in the same process finds the default fabric of an earlier one beside its own).
class PatternFileFabrics : public PatternFileExchange
{};

// Save As > Pattern of pieces cut from two fabrics of their own pictures (the skirt's default
// fabric and one made with the fabric list's Add button, dropped on the waistband), then File > New
// and File > Open > Pattern: the fabric list holds each of the two fabrics once, under its name and
// with its picture, the pieces come back on the fabrics they were cut from and keep their names,
// which the pattern page shows for the piece picked in the object browser.
TEST_F(PatternFileFabrics, APatternFileOpenedAgainListsEachFabricOnceUnderItsName)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportSkirt());
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(Picture()));
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    Fabric* second = Library::Fabrics().back();
    ASSERT_NE(second, editor->patterns.front()->fabric);
    FabricItemWidget* row = FabricRow(second);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(VeliraTest::DragRowOnto(row, sheet, OnSheet(started_program::Inside(*Piece("Waistband")))));
    ASSERT_EQ(Piece("Waistband")->fabric, second);
    QImage plain(16, 16, QImage::Format_RGB32);
    plain.fill(QColor(20, 160, 60));
    const QString green = folder.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(plain.save(green));
    ASSERT_NO_FATAL_FAILURE(StartedProgram::ChooseFabricPicture(second, green));
    // Each piece with the name and picture of its fabric; the fabric list's rows.
    const auto dressed = [this] {
        std::map<QString, std::pair<QString, QString>> pieces;
        for (const Pattern* piece : editor->patterns) {
            const Texture* base = piece->FaceTexture(0, Texture::kBaseTexture);
            pieces[piece->GetName()] = {piece->fabric != nullptr ? piece->fabric->GetName() : QString(),
                                        base != nullptr ? QFileInfo(base->GetImagePath()).fileName() : QString()};
        }
        return pieces;
    };
    const auto before = dressed();
    ASSERT_EQ(before.at(QStringLiteral("Waistband")).second, QStringLiteral("green.png"));
    const QStringList fabrics = ListedRows(window->fabricList);
    for (const Fabric* fabric : {Piece("Back")->fabric, second})
        ASSERT_EQ(fabrics.count(fabric->GetName()), 1) << fabrics.join(QStringLiteral(", ")).toStdString();
    const QString pacx = SaveAsPattern(QStringLiteral("two-fabrics.pacx"));

    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_TRUE(editor->patterns.empty());
    AnswerSizeChoice();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_two_fabrics"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    EXPECT_EQ(dressed(), before) << "every piece on its fabric, by name and picture";
    EXPECT_EQ(ListedRows(window->fabricList).join(QStringLiteral(", ")).toStdString(),
              fabrics.join(QStringLiteral(", ")).toStdString())
        << "each fabric once";

    // The waistband picked in the object browser's scene tree: the pattern page names it.
    window->objectBrowserTabs->setCurrentWidget(window->objectBrowserTree->parentWidget());
    QTreeWidgetItem* item = window->objectBrowserTree->FindItem(Piece("Waistband"));
    ASSERT_NE(item, nullptr);
    const QRect cell = window->objectBrowserTree->visualItemRect(item);
    QTest::mouseClick(window->objectBrowserTree->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    auto* page = window->GetPropertyPage(VeliraRuzivodi::PropertyPagePattern);
    ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); })) << "the pattern page";
    QStringList texts;
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        if (field->isVisible())
            texts.push_back(field->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Waistband"))) << texts.join(QStringLiteral(" | ")).toStdString();
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// Each DXF file of a piece too large for the program, or of pieces too large together, opened over
// unsaved work, is refused at once with a message that gives the piece's size, how far the file
// reaches, how large its pieces are together or which number lies too far; the work keeps its
// pieces, its name and its changes.
TEST_F(PatternFileExchange, ADxfFileOfPiecesTooLargeIsRefusedWithTheirSizeAndTheWorkStays)
{
    StartWithNewGarment(editor, sheet);
    DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 3), QPoint(sheet->width() / 2, sheet->height() / 2));
    const std::vector<Pattern*> work = editor->patterns;
    ASSERT_EQ(work.size(), 1u);
    ASSERT_TRUE(window->IsModified());
    const QString title = window->dockWidget_Pattern->windowTitle();
    const int steps = editor->curStackPos;
    const struct
    {
        const char* file;
        const char* said;
    } cases[] = {
        {"oversize_square-10000mm.dxf", "measures 10000 x 10000 mm"},
        {"oversize_square-100000mm.dxf", "measures 100000 x 100000 mm"},
        {"oversize_huge-coords.dxf", "measures 10000000 x 10000000 mm"},
        {"oversize_beyond-10km.dxf", "reaches 30000 m"},
        {"oversize_square-7000mm.dxf", "measures 7000 x 7000 mm"},
        {"oversize_many-6000mm-x20.dxf", "Together the 20 pieces of the file could have up to"},
        // A corner beyond the range of a float, which once read as 0 and made the square a triangle.
        {"float-overflow_x-1e39.dxf", "the value \"1e39\" of group code 10, beyond the 10 km any garment lies within."},
        {"float-overflow_y-1e300.dxf",
         "the value \"1e300\" of group code 20, beyond the 10 km any garment lies within."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.shown.clear();
        window->OpenFileByPath(QStringLiteral("tests/fixtures/dxf/") + QLatin1String(c.file));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_TRUE(boxes.shown.back().request.text.contains(QLatin1String(c.said)))
            << boxes.shown.back().request.text.toStdString();
        EXPECT_EQ(boxes.shown.back().request.boxType, MessageBoxType::Information);
        EXPECT_EQ(editor->patterns, work) << "the work keeps its pieces";
        EXPECT_EQ(editor->curStackPos, steps) << "and its history";
        EXPECT_TRUE(window->IsModified()) << "still to be saved";
        EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), title);
    }
    const QImage shot = ScreenShot(frame, QStringLiteral("pattern_exchange_oversize_refused"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(frame, sheet)), 2) << "the piece is still drawn";
}

// A piece imported from a DXF file, refreshed from the file grown to five corners, then from the file
// cut down to three, and the second refresh undone with Ctrl+Z: the five-cornered piece is drawn
// again where the first refresh put it, with its internal line; Ctrl+Y and Ctrl+Z again repeat it.
// The refresh places the piece at its new outline's middle, which its undo gives back too.
TEST_F(PatternFileExchange, UndoingARefreshPutsThePieceBackWhereItStood)
{
    StartWithNewGarment(editor, sheet);
    const QString dxf = folder.filePath(QStringLiteral("front.dxf"));
    const std::vector<vec2> dart{{250, 20}, {270, 120}, {290, 20}};
    ASSERT_NO_FATAL_FAILURE(WritePieceFile(dxf, {{0, 0}, {200, 0}, {200, 300}, {0, 300}}, dart));
    ImportDxfThroughFileMenu(dxf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 1u; }));
    Pattern* piece = editor->patterns.front();
    const auto internal = [piece]() -> Shape2D* {
        if (!piece->InternalShapes.empty())
            return piece->InternalShapes.front();
        for (DummyShape2D* drawn : piece->DummyShapes)
            if (drawn->dummyType == 1)
                return drawn;
        return nullptr;
    };
    ASSERT_NE(internal(), nullptr) << "the internal line came in";

    ASSERT_NO_FATAL_FAILURE(WritePieceFile(dxf, {{0, 0}, {400, 0}, {400, 300}, {108, 350}, {0, 300}}, dart));
    ASSERT_NO_FATAL_FAILURE(RefreshThroughMenu());
    ASSERT_EQ(editor->patterns, std::vector<Pattern*>{piece}) << "the piece refreshed in place";
    ASSERT_EQ(piece->m_PointList.size(), 5u);
    const std::vector<vec2> fiveCornered = GlobalPoints(*piece);
    const std::vector<vec2> itsLine = GlobalPoints(*internal());
    // The whole piece in view, as a person zooms to it.
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    const QImage standing = ScreenShot(sheet, QStringLiteral("pattern_refresh_five_corners"));

    ASSERT_NO_FATAL_FAILURE(WritePieceFile(dxf, {{0, 0}, {400, 0}, {400, 300}}, dart));
    ASSERT_NO_FATAL_FAILURE(RefreshThroughMenu());
    ASSERT_EQ(piece->m_PointList.size(), 3u);
    const std::vector<vec2> threeCornered = GlobalPoints(*piece);

    // Where the five-cornered piece lay, inside its outline away from its edges.
    QRect lying;
    for (const vec2& corner : fiveCornered)
        lying |= QRect(OnSheet(corner), QSize(1, 1));
    ASSERT_TRUE(sheet->rect().contains(lying)) << "the piece lies in the 2D window";
    const struct
    {
        Qt::Key key;
        std::size_t corners;
        const char* shot;
    } steps[] = {
        {Qt::Key_Z, 5, "pattern_refresh_undone"},
        {Qt::Key_Y, 3, "pattern_refresh_redone"},
        {Qt::Key_Z, 5, "pattern_refresh_undone_again"},
    };
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shot);
        PressKey(step.key, Qt::ControlModifier);

        ASSERT_EQ(piece->m_PointList.size(), step.corners);
        if (step.corners == 3) {
            ExpectSamePoints(GlobalPoints(*piece), threeCornered);
            continue;
        }
        ExpectSamePoints(GlobalPoints(*piece), fiveCornered);
        ExpectSamePoints(GlobalPoints(*internal()), itsLine);
        const QImage shown = ScreenShot(sheet, QLatin1String(step.shot));
        EXPECT_LT(Differing(standing, shown, lying), lying.width() * lying.height() / 100)
            << "the 2D window draws the piece where it stood";
    }
    ExpectNoBox();
}

// A piece imported from a DXF file, refreshed from the file grown to two blocks that both name it
// (the second a wider rectangle): the piece takes both, the later last. Ctrl+Z gives back the piece
// as it was imported, drawn where it stood, Ctrl+Y the wider one, Ctrl+Z the imported one again,
// which a click in the 2D window then selects. Each snapshot of the twice-updated piece holds it
// as it was before the next, so the undo takes them back last first.
TEST_F(PatternFileExchange, UndoingARefreshThatUpdatedAPieceTwiceGivesBackThePieceAsItWas)
{
    StartWithNewGarment(editor, sheet);
    const QString dxf = folder.filePath(QStringLiteral("front.dxf"));
    ASSERT_NO_FATAL_FAILURE(WritePieceFile(dxf, {{0, 0}, {200, 0}, {200, 300}, {0, 300}}));
    ImportDxfThroughFileMenu(dxf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 1u; }));
    Pattern* piece = editor->patterns.front();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    const std::vector<vec2> imported = GlobalPoints(*piece);
    const QImage standing = ScreenShot(sheet, QStringLiteral("pattern_refresh_twice_imported"));
    QRect lying;
    for (const vec2& corner : imported)
        lying |= QRect(OnSheet(corner), QSize(1, 1));
    ASSERT_TRUE(sheet->rect().contains(lying)) << "the piece lies in the 2D window";

    ASSERT_NO_FATAL_FAILURE(WritePieceFile(dxf, {{0, 0}, {300, 0}, {300, 200}, {120, 260}, {0, 200}}, {}, false,
                                           {{0, 0}, {350, 0}, {350, 300}, {0, 300}}));
    ASSERT_NO_FATAL_FAILURE(RefreshThroughMenu());
    ASSERT_EQ(editor->patterns, std::vector<Pattern*>{piece}) << "both blocks refreshed the one piece";
    ASSERT_EQ(piece->m_PointList.size(), 4u) << "the later block last";
    const std::vector<vec2> wider = GlobalPoints(*piece);

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const struct
    {
        Qt::Key key;
        bool asImported;
        const char* shot;
    } steps[] = {
        {Qt::Key_Z, true, "pattern_refresh_twice_undone"},
        {Qt::Key_Y, false, "pattern_refresh_twice_redone"},
        {Qt::Key_Z, true, "pattern_refresh_twice_undone_again"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shot);
        PressKey(step.key, Qt::ControlModifier);
        ExpectSamePoints(GlobalPoints(*piece), step.asImported ? imported : wider);
        if (!step.asImported)
            continue;
        const QImage shown = ScreenShot(sheet, QLatin1String(step.shot));
        EXPECT_LT(Differing(standing, shown, lying), lying.width() * lying.height() / 100)
            << "the 2D window draws the piece as it was imported";
    }
    const QPoint inside = OnSheet(0.5f * (imported[0] + imported[2]));
    ClickTool(window->ui.action_PatternEdit);
    QTest::mouseMove(sheet, inside);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_TRUE(piece->IsSelected()) << "the click picks the piece";
    ExpectSamePoints(GlobalPoints(*piece), imported);
    ExpectNoBox();
}

// A skirt opened from a PacX file with File > Open > Pattern, the file then changed to name the back
// piece Rear, and 2D Pattern > Refresh Patterns: the piece takes the file's name, in the object
// browser too; Ctrl+Z gives it back its name with the rest of the piece, Ctrl+Y the file's again.
TEST_F(PatternFileExchange, UndoingAPacxRefreshGivesThePieceBackTheNameTheFileChanged)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx =
        WritableCopy(QStringLiteral("pacx/skirt-sizes-saved-as-pattern.pacx"), QStringLiteral("skirt.pacx"));
    AnswerSizeChoice();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_refresh_open"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    Pattern* back = Piece(QStringLiteral("Back"));
    ASSERT_NE(back, nullptr);

    QByteArray text = VeliraTest::ReadAll(pacx);
    ASSERT_TRUE(text.contains("PatternName=\"Back\""));
    text.replace("PatternName=\"Back\"", "PatternName=\"Rear\"");
    ASSERT_TRUE(VeliraTest::WriteAll(pacx, text));
    boxes.shown.clear();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    ASSERT_TRUE(QTest::qWaitFor([back] { return back->GetName() == QLatin1String("Rear"); }));
    ASSERT_EQ(editor->patterns.size(), 3u) << "the piece refreshed in place";

    // The object browser's row of the piece, by the name it shows.
    const auto shown = [this](const char* name) {
        return !window->objectBrowserTree->findItems(QLatin1String(name), Qt::MatchExactly | Qt::MatchRecursive)
                    .isEmpty();
    };
    EXPECT_TRUE(shown("Rear"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const struct
    {
        Qt::Key key;
        const char* name;
    } steps[] = {{Qt::Key_Z, "Back"}, {Qt::Key_Y, "Rear"}, {Qt::Key_Z, "Back"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        PressKey(step.key, Qt::ControlModifier);
        EXPECT_EQ(back->GetName(), QLatin1String(step.name));
        EXPECT_TRUE(shown(step.name)) << "the object browser shows the piece's name";
    }
    ExpectNoBox();
}

// File > Open > Pattern of a PacX file that holds the skirt in one size (M) asks for the size and
// the turn as a file of two sizes does: the size box lists the one size, and "Rotate Clockwise"
// with Load lays every piece on its side, a quarter turn from how a plain Load lays it.
TEST_F(PatternFileExchange, APatternFileOfOneSizeAsksForItsSizeAndTurn)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx =
        WritableCopy(QStringLiteral("pacx/skirt-sizes-saved-as-pattern.pacx"), QStringLiteral("one-size.pacx"));
    // The file's size S taken out: its pieces in size M alone.
    QDomDocument document;
    {
        QFile file(pacx);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(document.setContent(&file));
    }
    const QDomNodeList lists = document.elementsByTagName(QStringLiteral("PointList"));
    std::vector<QDomElement> small;
    for (int i = 0; i < lists.size(); ++i)
        if (lists.at(i).toElement().attribute(QStringLiteral("Size")) == QLatin1String("S"))
            small.push_back(lists.at(i).toElement());
    ASSERT_FALSE(small.empty());
    for (QDomElement& list : small)
        list.parentNode().removeChild(list);
    document.documentElement().setAttribute(QStringLiteral("CurrentSize"), QStringLiteral("M"));
    ASSERT_TRUE(VeliraTest::WriteAll(pacx, document.toByteArray()));

    // Each piece's bounds, wide or tall, as the open lays it with the turn chosen.
    std::map<QString, QSizeF> laid[2];
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "Rotate Clockwise" : "Don't Rotate");
        ChooseFromFileMenu(window->ui.action_NewFile);
        ASSERT_TRUE(editor->patterns.empty());
        QStringList listed;
        bool asked = false;
        AnswerSizeChoice([&listed, &asked, turned](DialogSelectSize& dialog) {
            asked = true;
            for (int row = 0; row < dialog.sizeList->count(); ++row)
                listed << dialog.sizeList->item(row)->text();
            if (turned)
                QTest::mouseClick(dialog.Clockwise, Qt::LeftButton, {}, QPoint(6, dialog.Clockwise->height() / 2));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        QImage shot;
        MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_open_one_size"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
        EXPECT_TRUE(asked) << "the open asks for the size";
        EXPECT_EQ(listed, QStringList{QStringLiteral("M")});
        for (Pattern* piece : editor->patterns) {
            piece->UpdateBounds();
            const BoundingRectangle& box = piece->m_BoundingRectangle;
            laid[turned ? 1 : 0][piece->GetName()] = QSizeF(box.m_Max.x - box.m_Min.x, box.m_Max.y - box.m_Min.y);
        }
    }
    ASSERT_EQ(laid[0].size(), 3u);
    for (const auto& [name, plain] : laid[0]) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(laid[1].count(name), 1u);
        const QSizeF turned = laid[1].at(name);
        EXPECT_NEAR(turned.width(), plain.height(), 0.5) << "a quarter turn";
        EXPECT_NEAR(turned.height(), plain.width(), 0.5);
    }
}

// Cancel in the size question of a pattern file opened over a garment with a piece selected loads
// nothing and leaves nothing selected: the piece stays, no longer selected.
TEST_F(PatternFileExchange, CancellingTheSizeQuestionOfAPatternFileLeavesTheSelectionCleared)
{
    StartWithNewGarment(editor, sheet);
    const QPoint middle = UpperSheet();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(QTest::qWaitFor([piece] { return piece->IsSelected(); }));
    const int position = editor->curStackPos;

    const QString pacx =
        WritableCopy(QStringLiteral("pacx/skirt-sizes-saved-as-pattern.pacx"), QStringLiteral("s.pacx"));
    bool asked = false;
    AnswerSizeChoice([&asked](DialogSelectSize& dialog) {
        asked = true;
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    });
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_exchange_cancel_size"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([&asked] { return asked; }));
    QTest::qWait(200);
    ASSERT_EQ(editor->patterns.size(), 1u) << "nothing loaded, the piece stays";
    EXPECT_EQ(editor->patterns[0], piece);
    EXPECT_FALSE(piece->IsSelected()) << "the cancelled open leaves the selection cleared";
    EXPECT_EQ(editor->curStackPos, position) << "and records no step";
}

// A piece the pattern program no longer shows (the mirrored copy of a piece, its TRZ file dropped on
// the 2D window) goes with 2D Pattern > Refresh Patterns, and its seam with it; one Ctrl+Z brings
// both back: the seam the file still names, whose side is gone, adds no step that does nothing.
TEST_F(PatternFileExchange, OneUndoBringsBackAPieceARefreshRemovedWithItsSeam)
{
    QString amx;
    ASSERT_NO_FATAL_FAILURE(DropTheSewnTriangle(amx));
    QRect mirror;
    for (const vec2& corner : GlobalPoints(*editor->patterns[1]))
        mirror |= QRect(OnSheet(corner), QSize(1, 1));
    ASSERT_TRUE(sheet->rect().contains(mirror)) << "the mirrored copy lies in the 2D window";
    const QImage imported = ScreenShot(sheet, QStringLiteral("pattern_refresh_hidden_imported"));

    Pattern* copy = editor->patterns[1];
    ASSERT_NE(window->objectBrowserTree->FindItem(copy), nullptr) << "the scene tree lists the copy";
    QByteArray text = VeliraTest::ReadAll(amx);
    ASSERT_TRUE(text.contains("<mirrorPos gid=\"12\" visible=\"true\"/>"));
    text.replace("<mirrorPos gid=\"12\" visible=\"true\"/>", "<mirrorPos gid=\"12\" visible=\"false\"/>");
    ASSERT_TRUE(VeliraTest::WriteAll(amx, text));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    EXPECT_TRUE(editor->seamLinePairs.empty());
    const QImage refreshed = ScreenShot(sheet, QStringLiteral("pattern_refresh_hidden_refreshed"));
    EXPECT_GT(Differing(imported, refreshed, mirror), mirror.width() * mirror.height() / 10)
        << "the 2D window no longer draws the copy";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->patterns.size(), 2u) << "the piece is back";
    EXPECT_EQ(editor->seamLinePairs.size(), 1u) << "with its seam";
    const QImage undone = ScreenShot(sheet, QStringLiteral("pattern_refresh_hidden_undone"));
    EXPECT_LT(Differing(imported, undone, mirror), mirror.width() * mirror.height() / 100)
        << "the 2D window draws the copy again";
    EXPECT_NE(window->objectBrowserTree->FindItem(copy), nullptr) << "and the scene tree lists it again";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->objectBrowserTree->FindItem(copy), nullptr) << "the redo takes its row away";
    ExpectNoBox();
}

// A TRZ pattern opened with File > Open > Garment (tests/fixtures/amx/front-sewn.amx: a triangle
// and its mirrored copy, sewn along their right sides, the copy's side marked reversed), the seam
// tool chosen and the seam picked in the Scene tab: each side runs along its piece's right side
// alone, 80 mm, the copy's the other way; the 2D window draws the seam there and not along the
// copy's bottom and hypotenuse.
TEST_F(PatternFileExchange, AnAmxSeamsReversedSideSewsTheLineItsFileNames)
{
    StartWithNewGarment(editor, sheet);
    const QString amx = WritableCopy(QStringLiteral("amx/front-sewn.amx"), QStringLiteral("front.amx"));
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(amx, QStringLiteral("amx_seam_open_dialog"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 2u; }));
    ASSERT_EQ(editor->seamLinePairs.size(), 1u);
    SeamLinePair* seam = editor->seamLinePairs.front();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    // The tool that edits seams, under which the 2D window draws them whatever tool was on before.
    Tool(window->ui.action_SeamModify);
    window->objectBrowserTabs->setCurrentWidget(window->objectBrowserTree->parentWidget());
    QTreeWidgetItem* row = window->objectBrowserTree->FindItem(seam);
    ASSERT_NE(row, nullptr) << "the Scene tab lists the seam";
    window->objectBrowserTree->scrollToItem(row);
    const QRect cell = window->objectBrowserTree->visualItemRect(row);
    QTest::mouseClick(window->objectBrowserTree->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_TRUE(QTest::qWaitFor([seam] { return seam->IsSelected(); })) << "picked in the Scene tab";
    const QImage shown = ScreenShot(sheet, QStringLiteral("amx_seam_picked"));

    // The most red of the pixels about where the 2D window draws the middle of a line.
    const auto redAt = [&](const Shape2D& piece, const Line& line) {
        const QPoint at = OnSheet(piece.GetGlobalMatrix().TransformPoint(line.GetPointAt(0.5f)));
        int red = -1000;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (shown.rect().contains(at + QPoint(dx, dy))) {
                    const QRgb c = shown.pixel(at + QPoint(dx, dy));
                    red = std::max(red, qRed(c) - std::max(qGreen(c), qBlue(c)));
                }
        return red;
    };
    const struct
    {
        const char* name;
        const SeamLine& side;
        const Pattern* piece;
        bool forward;
    } sides[] = {{"the part", seam->first, editor->patterns[0], true},
                 {"its mirrored copy", seam->second, editor->patterns[1], false}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        ASSERT_EQ(side.side.shape, side.piece);
        ASSERT_EQ(side.piece->m_LineList.size(), 3u);
        const Line* right = side.piece->m_LineList[1];
        EXPECT_EQ(side.side.startLine, right);
        EXPECT_EQ(side.side.endLine, right);
        EXPECT_NEAR(side.side.GetLength(false), 80.f, 0.01f) << "the right side, not the rest of the outline";
        EXPECT_EQ(side.side.isForward, side.forward);
        EXPECT_EQ(side.side.startPosition, side.forward ? 0.f : 1.f);
        EXPECT_EQ(side.side.endPosition, side.forward ? 1.f : 0.f);
        EXPECT_GT(redAt(*side.piece, *right), 100) << "the seam drawn along the right side";
        for (const Line* other : {side.piece->m_LineList[0], side.piece->m_LineList[2]})
            EXPECT_LT(redAt(*side.piece, *other), 60) << "no seam drawn along the bottom or the hypotenuse";
    }
    ExpectNoBox();
}

// The seam of an AMX file under the pointer with Edit Sewing lights up with its lengths labelled
// beside the pointer; once the pointer has left the 2D window the label is gone, and an undo or a
// redo made from outside the window does not bring it back.
TEST_F(PatternFileExchange, TheSeamsHoverLabelGoesWhenThePointerLeavesThe2DWindow)
{
    QString amx;
    ASSERT_NO_FATAL_FAILURE(DropTheSewnTriangle(amx));
    SeamLinePair* seam = editor->seamLinePairs.front();
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_SeamModify));
    // The pixels of the label's blue.
    const auto labelPixels = [this](const QString& name) {
        const QImage shot = ScreenShot(sheet, name);
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += c.blue() > 150 && c.red() < 60 && c.green() < 70 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(labelPixels(QStringLiteral("seam_hover_none")), 0) << "no label before the pointer comes";

    // On the side further left: the label stands to the right of the pointer.
    const auto onSide = [this](const SeamLine& side) {
        return OnSheet(side.shape->GetGlobalMatrix().TransformPoint(side.startLine->GetPointAt(0.3f)));
    };
    const QPoint on = std::min(onSide(seam->first), onSide(seam->second),
                               [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    // The screen's pointer brought over the 2D window, as the hand brings it.
    QTest::mouseMove(sheet, on + QPoint(0, 3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return sheet->underMouse(); }, 3000)) << "the pointer is over the 2D window";
    VeliraTest::PointAt(sheet, on);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, on);
    ASSERT_TRUE(seam->IsHighlighted()) << "the seam under the pointer lights up";
    const int hovered = labelPixels(QStringLiteral("seam_hover_over"));
    ASSERT_GT(hovered, 30) << "the seam's lengths are labelled beside the pointer";

    // The pointer moved into the 3D window as the hand moves it: the window system tells the 2D
    // window it has left.
    QTest::mouseMove(window->view3DWidget, window->view3DWidget->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sheet->underMouse(); }, 3000)) << "the pointer left the 2D window";
    EXPECT_TRUE(QTest::qWaitFor([seam] { return !seam->IsHighlighted(); }, 3000)) << "the seam goes dark";
    EXPECT_LT(labelPixels(QStringLiteral("seam_hover_left")), hovered / 10) << "the label is gone";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const auto& [key, name] :
         {std::pair{Qt::Key_Z, "seam_hover_undone"}, std::pair{Qt::Key_Z, "seam_hover_undone_twice"},
          std::pair{Qt::Key_Y, "seam_hover_redone"}}) {
        SCOPED_TRACE(name);
        PressKey(key, Qt::ControlModifier);
        EXPECT_LT(labelPixels(QString::fromLatin1(name)), hovered / 10) << "no label comes back";
    }
    ExpectNoBox();
}

// A pattern file of another program (Valentina's skirt, its sew lines on the AAMA layer 8) imported
// with File > Import > DXF-AAMA brings its sew lines drawn on the pieces, where they shape no cloth;
// a piece of the program's own with an internal rectangle, exported with File > Export and imported
// again, keeps the rectangle as an internal shape. The 2D window draws each as what it is.
TEST_F(PatternFileExchange, AnotherProgramsSewLinesComeInDrawnAndTheProgramsOwnInternalLinesAsShapes)
{
    StartWithNewGarment(editor, sheet);
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 4, h / 4), QPoint(w * 3 / 4, h * 3 / 4));
    ASSERT_EQ(editor->patterns.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(DrawInternalRectangle(QPoint(w * 3 / 8, h * 3 / 8), QPoint(w * 5 / 8, h * 5 / 8)));
    ASSERT_EQ(editor->patterns.front()->InternalShapes.size(), 1u);
    const QString own = WriteThroughFileMenu(window->ui.action_ExportDXF, QStringLiteral("own.dxf"));
    boxes.shown.clear();
    editor->savedStackPos = editor->curStackPos;
    window->garmentModified = false;

    // The colour the 2D window draws a line of the shape in, halfway along its first line.
    const auto drawnIn = [this](const Shape2D& shape, const QString& shot) {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
        const QImage picture = ScreenShot(sheet, shot);
        const Line& line = *shape.m_LineList.front();
        const Matrix3 global = shape.GetGlobalMatrix();
        const QPoint at = OnSheet(
            (global.TransformPoint(line.m_StartPoint->position) + global.TransformPoint(line.m_EndPoint->position)) *
            0.5f);
        // The most coloured pixel about the point: the line, not the piece's fill or its outline.
        QColor found;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c(picture.pixel(at + QPoint(dx, dy)));
                if (!found.isValid() || c.hsvSaturation() > found.hsvSaturation())
                    found = c;
            }
        return found;
    };

    ImportDxfThroughFileMenu(own);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 1u; }));
    const Pattern& ours = *editor->patterns.front();
    ASSERT_EQ(ours.InternalShapes.size(), 1u) << "the program's own internal rectangle is a shape again";
    const QColor shapeColour = drawnIn(*ours.InternalShapes.front(), QStringLiteral("pattern_exchange_own_shape"));
    boxes.shown.clear();

    const QString skirt = folder.filePath(QStringLiteral("skirt.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/skirt_M_aama_r12.dxf"), skirt));
    ImportDxfThroughFileMenu(skirt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }));
    for (const Pattern* piece : editor->patterns) {
        SCOPED_TRACE(piece->GetName().toStdString());
        EXPECT_TRUE(piece->InternalShapes.empty()) << "no sew line shapes the cloth";
        ASSERT_FALSE(piece->DummyShapes.empty());
    }
    const Pattern& back = *Piece(QStringLiteral("Back"));
    const DummyShape2D* sewLine = nullptr;
    for (const DummyShape2D* line : back.DummyShapes)
        if (line->dummyType == 1 && line->m_LineList.IsClosed())
            sewLine = line;
    ASSERT_NE(sewLine, nullptr) << "the back's sew line, drawn";
    const QColor drawnColour = drawnIn(*sewLine, QStringLiteral("pattern_exchange_drawn_sew_line"));
    // Internal shapes are drawn red, drawn lines blue.
    EXPECT_GT(shapeColour.red(), shapeColour.blue() + 40) << shapeColour.name().toStdString();
    EXPECT_GT(drawnColour.blue(), drawnColour.red() + 40) << drawnColour.name().toStdString();
    ExpectNoBox();
}

// The grain arrow over a piece is as long as the piece is high, whatever its internal lines reach: a
// piece of the program's own file whose internal line runs far below it, imported with File > Import
// > DXF-AAMA and shown with 2D Pattern > Edit Grainline, draws its arrow over 80 % of its own height.
TEST_F(PatternFileExchange, AGrainArrowIsAsLongAsItsPieceIsHighWhateverItsInternalLinesReach)
{
    StartWithNewGarment(editor, sheet);
    const QString dxf = folder.filePath(QStringLiteral("front.dxf"));
    ASSERT_NO_FATAL_FAILURE(
        WritePieceFile(dxf, {{0, 0}, {200, 0}, {200, 300}, {0, 300}}, {{60, 150}, {60, -250}, {140, -250}}, true));
    ImportDxfThroughFileMenu(dxf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 1u; }));
    Pattern* piece = editor->patterns.front();
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the program's own internal line";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    UseCommand(window->ui.action_EditGrainLine);
    ASSERT_TRUE(window->ui.action_EditGrainLine->isChecked());
    const QImage shot = ScreenShot(sheet, QStringLiteral("pattern_exchange_grain_arrow"));

    // The arrow is drawn green in this mode: its rows on the screen against the piece's own height.
    int top = shot.height();
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            if (c.green() > 200 && c.red() < 80 && c.blue() < 80) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(bottom, top) << "the grain arrow is drawn";
    const float height = float(OnSheet(vec2(0.f, 0.f)).y() - OnSheet(vec2(0.f, 300.f)).y());
    EXPECT_NEAR(float(bottom - top), 0.8f * height, 6.f) << "80 % of the piece's 300 mm";
    ExpectNoBox();
}

// A square opened with File > Open > Pattern (size M), an internal line drawn in it with its tool
// (G), the file then changed by the pattern program (a corner of its hole moved, its curve gone, a
// new line) and 2D Pattern > Refresh Patterns: the drawn line stays with the file's changes. Then
// File > Open > Garment of another garment, the unsaved work not saved: the garment opens in its
// place and the program goes on; the piece freed the drawn line, which its drawing's undo record
// frees too, a second time, and the program died there.
TEST_F(PatternFileExchange, ALineDrawnInARefreshedPatternGoesWithItWhenAnotherGarmentIsOpened)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx =
        WritableCopy(QStringLiteral("pacx/square-with-a-hole-and-a-curve.pacx"), QStringLiteral("square.pacx"));
    AnswerSizeChoice();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_refresh_drawn_open"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    Pattern* square = editor->patterns.front();
    ASSERT_EQ(square->InternalShapes.size(), 2u) << "the hole and the curve";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    Tool(window->ui.action_CreateInnerPolygon);
    const Matrix3 global = square->GetGlobalMatrix();
    const QPoint from = OnSheet(global.TransformPoint(vec2(60.f, 60.f)));
    const QPoint to = OnSheet(global.TransformPoint(vec2(150.f, 150.f)));
    for (const QPoint& at : {from, to, to}) {
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    }
    ASSERT_TRUE(QTest::qWaitFor([square] { return square->InternalShapes.size() == 3u; })) << "the line drawn";
    const Shape2D* drawn = square->InternalShapes.back();
    ASSERT_TRUE(drawn->gid.flag2) << "the program's own line";

    ASSERT_TRUE(QFile::remove(pacx));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/pacx/square-with-a-hole-and-a-curve-changed.pacx"), pacx));
    boxes.answer = MessageBoxResult::Yes;
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    ASSERT_TRUE(QTest::qWaitFor([square] {
        return std::none_of(square->InternalShapes.begin(), square->InternalShapes.end(),
                            [](const Shape2D* shape) { return shape->gid.shapeGID == 3; });
    })) << "the curve the file no longer has is gone";
    ASSERT_EQ(square->InternalShapes.size(), 3u) << "the hole, the new line and the drawn line";
    EXPECT_NE(std::find(square->InternalShapes.begin(), square->InternalShapes.end(), drawn),
              square->InternalShapes.end())
        << "the drawn line stays";
    ASSERT_FALSE(window->objectBrowserTree->findItems(QStringLiteral("Square"), Qt::MatchExactly | Qt::MatchRecursive)
                     .isEmpty());

    // File > Open > Garment, the unsaved work not saved and the pose question (asked while there
    // is an avatar) answered NO.
    boxes.answer = MessageBoxResult::No;
    boxes.shown.clear();
    QObject watcher;
    std::function<void()> watch = [&] {
        if (auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
            question != nullptr && question->isVisible()) {
            QTest::mouseClick(question->cancelButton, Qt::LeftButton);
            return;
        }
        QTimer::singleShot(20, &watcher, watch);
    };
    QTimer::singleShot(20, &watcher, watch);
    const QString garment =
        QFileInfo(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")).absoluteFilePath();
    MainWindowScreen::AnswerFileDialog(garment, QStringLiteral("pattern_refresh_drawn_open_garment"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return !editor->patterns.empty() &&
               std::none_of(editor->patterns.begin(), editor->patterns.end(),
                            [](const Pattern* piece) { return piece->GetName() == QLatin1String("Square"); });
    })) << "the other garment opened in the square's place";
    EXPECT_TRUE(
        window->objectBrowserTree->findItems(QStringLiteral("Square"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
        << "the Scene tab lists the opened garment only";
    EXPECT_NE(window->objectBrowserTree->FindItem(editor->patterns.front()), nullptr);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.front().request.text.startsWith(QLatin1String("File not saved")));
}

// A skirt imported with File > Import > DXF-AAMA, its waistband then renamed Belt in the file by
// the pattern program, and 2D Pattern > Refresh Patterns (YES): the Belt the file gained comes in,
// and the Object Browser's Scene tab lists it as a row of its own. The tree kept the pieces it had.
TEST_F(PatternFileExchange, APieceARefreshFromADxfFileAddsIsListedInTheSceneTree)
{
    StartWithNewGarment(editor, sheet);
    const QString dxf = WritableCopy(QStringLiteral("dxf/skirt_M_aama_r12.dxf"), QStringLiteral("skirt.dxf"));
    ImportDxfThroughFileMenu(dxf);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 3u; }));
    boxes.shown.clear();

    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(text.contains("Piece Name: Waistband"));
    text.replace("Piece Name: Waistband", "Piece Name: Belt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    file.close();

    ASSERT_NO_FATAL_FAILURE(RefreshThroughMenu());
    Pattern* belt = Piece(QStringLiteral("Belt"));
    ASSERT_NE(belt, nullptr) << "the piece the file gained";
    const QList<QTreeWidgetItem*> rows =
        window->objectBrowserTree->findItems(QStringLiteral("Belt"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(rows.size(), 1) << "the Scene tab lists the Belt";
    EXPECT_EQ(window->objectBrowserTree->FindItem(belt), rows.front());
    for (const Pattern* piece : editor->patterns) {
        SCOPED_TRACE(piece->GetName().toStdString());
        EXPECT_NE(window->objectBrowserTree->FindItem(piece), nullptr) << "every piece has its row";
    }
}

// A DXF file that names no unit, imported with File > Import > DXF-AAMA in centimetres (the unit
// chosen with the mouse), then 2D Pattern > Refresh Patterns with the file unchanged: the piece keeps
// the size the import gave it, and the 2D window draws it as before. The refresh read the file in
// millimetres, and the piece came back ten times smaller.
TEST_F(PatternFileExchange, ARefreshFromAnUnchangedDxfFileKeepsTheUnitOfTheImport)
{
    StartWithNewGarment(editor, sheet);
    const QString dxf = WritableCopy(QStringLiteral("dxf/ezdxf_pattern_r12.dxf"), QStringLiteral("front.dxf"));
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(dxf, QStringLiteral("pattern_refresh_unit_import"), dialog);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportDXF>(
        [](DialogImportDXF& shown) {
            QAbstractButton* centimetre = shown.scaleGroup->button(2);
            ASSERT_NE(centimetre, nullptr);
            ASSERT_EQ(centimetre->text(), QStringLiteral("Centimeter"));
            QTest::mouseClick(centimetre, Qt::LeftButton, Qt::NoModifier, QPoint(8, centimetre->height() / 2));
            QTest::mouseClick(shown.okButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
    ASSERT_TRUE(asked) << "the import's options were asked";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Piece(QStringLiteral("FRONT")) != nullptr; }));
    Pattern* front = Piece(QStringLiteral("FRONT"));
    const auto size = [front] {
        front->ComputeBounds();
        return front->m_BoundingRectangle.m_Max - front->m_BoundingRectangle.m_Min;
    };
    const vec2 imported = size();
    ASSERT_NEAR(imported.x, 400.f, 0.5f) << "the file's 40 read as centimetres";
    ASSERT_NEAR(imported.y, 600.f, 0.5f);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    QRect box;
    for (const vec2& corner : GlobalPoints(*front))
        box |= QRect(OnSheet(corner), QSize(1, 1));
    box.adjust(-4, -4, 4, 4);
    const QImage before = ScreenShot(sheet, QStringLiteral("pattern_refresh_unit_before"));
    boxes.shown.clear();

    ASSERT_NO_FATAL_FAILURE(RefreshThroughMenu());
    ASSERT_EQ(Piece(QStringLiteral("FRONT")), front) << "the piece refreshed in place";
    const vec2 refreshed = size();
    EXPECT_NEAR(refreshed.x, imported.x, 0.5f);
    EXPECT_NEAR(refreshed.y, imported.y, 0.5f);
    const QImage after = ScreenShot(sheet, QStringLiteral("pattern_refresh_unit_after"));
    EXPECT_LT(Differing(before, after, box & sheet->rect()), box.width() * box.height() / 100)
        << "the 2D window draws the piece as before";
}

// A square with a hole opened from its TRZ file with File > Open > Garment, the file then changed
// by the pattern program (the hole moved), and 2D Pattern > Refresh Patterns: the 2D window fills
// the piece where the hole was and leaves it open where the hole now is. The rebuilt hole kept the
// piece's old mesh until the next edit: the fill stayed as before.
TEST_F(PatternFileExchange, ARefreshThatMovesAHoleMeshesThePieceAnew)
{
    StartWithNewGarment(editor, sheet);
    const QString amx = WritableCopy(QStringLiteral("amx/square-with-a-hole.amx"), QStringLiteral("square.amx"));
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(amx, QStringLiteral("amx_hole_open_dialog"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    Pattern* square = editor->patterns.front();
    ASSERT_EQ(square->InternalShapes.size(), 1u);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    const auto middle = [this](const Shape2D& shape) {
        QRect box;
        for (const vec2& corner : GlobalPoints(shape))
            box |= QRect(OnSheet(corner), QSize(1, 1));
        return box.center();
    };
    QRect piece;
    for (const vec2& corner : GlobalPoints(*square))
        piece |= QRect(OnSheet(corner), QSize(1, 1));
    // Beside both places of the hole (it spans the middle half of the square's width).
    const QPoint cloth(piece.left() + piece.width() / 10, piece.center().y());
    const QPoint oldHole = middle(*square->InternalShapes.front());
    const QImage before = ScreenShot(sheet, QStringLiteral("amx_hole_before"));
    ASSERT_GT(ColourDistance(before.pixel(cloth), before.pixel(oldHole)), 24) << "the hole is left unfilled";

    QByteArray text = VeliraTest::ReadAll(amx);
    text.replace("y=\"50\"", "y=\"130\"").replace("y=\"120\"", "y=\"190\"");
    ASSERT_TRUE(VeliraTest::WriteAll(amx, text));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    ASSERT_TRUE(QTest::qWaitFor([&] { return middle(*square->InternalShapes.front()) != oldHole; }))
        << "the hole moved";
    const QPoint newHole = middle(*square->InternalShapes.front());
    const QImage after = ScreenShot(sheet, QStringLiteral("amx_hole_after"));
    EXPECT_LE(ColourDistance(after.pixel(oldHole), after.pixel(cloth)), 24) << "filled where the hole was";
    EXPECT_LE(ColourDistance(after.pixel(newHole), before.pixel(oldHole)), 24) << "open where the hole is";
    ExpectNoBox();
}

// A square opened from its TRZ file with File > Open > Garment and dragged a little with Edit
// Pattern, then 2D Pattern > Refresh Patterns with the file unchanged: nothing is rebuilt, the piece
// stays where it was dragged, drawn there, and Edit > Undo still takes the drag back. The refresh
// read the file against the dragged piece, took every drag for a change of the file, rebuilt the
// outline at the file's place and dropped the history.
TEST_F(PatternFileExchange, ARefreshFromAnUnchangedTrzFileKeepsAPieceDraggedSince)
{
    StartWithNewGarment(editor, sheet);
    const QString amx = WritableCopy(QStringLiteral("amx/square-with-a-hole.amx"), QStringLiteral("square.amx"));
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(amx, QStringLiteral("amx_drag_open_dialog"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    Pattern* square = editor->patterns.front();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
    const std::vector<vec2> opened = GlobalPoints(*square);
    QRect piece;
    for (const vec2& corner : opened)
        piece |= QRect(OnSheet(corner), QSize(1, 1));

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    Tool(window->ui.action_PatternEdit);
    const QPoint grip(piece.left() + piece.width() / 10, piece.center().y());
    DragOnSheet(grip, grip + QPoint(piece.width() / 4, 0));
    const std::vector<vec2> dragged = GlobalPoints(*square);
    ASSERT_GT(std::abs(dragged.front().x - opened.front().x), 1.f) << "the drag moved the piece";
    ASSERT_TRUE(window->ui.action_EditUndo->isEnabled());
    const QImage before = ScreenShot(sheet, QStringLiteral("amx_drag_before_refresh"));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    QTest::qWait(200);
    ExpectSamePoints(GlobalPoints(*square), dragged);
    const QImage after = ScreenShot(sheet, QStringLiteral("amx_drag_after_refresh"));
    EXPECT_LT(Differing(before, after, sheet->rect()), sheet->width() * sheet->height() / 200)
        << "the 2D window draws the piece where it was dragged";
    EXPECT_TRUE(window->ui.action_EditUndo->isEnabled()) << "the history stays";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ExpectSamePoints(GlobalPoints(*square), opened);
    ExpectNoBox();
}

// A square with a hole opened with File > Open > Pattern (size M), the file then changed by the
// pattern program to make the hole a plain internal shape, and 2D Pattern > Refresh Patterns: the 2D
// window fills the piece there and draws the shape in the internal shapes' red, and the cloth covers
// it. Ctrl+Z gives the hole back in both windows with its blue, Ctrl+Y takes it away again; the file
// changed back makes it a hole once more, which Ctrl+Z undoes too. The undo gave the points back but
// left the shape as the file had made it.
TEST_F(PatternFileExchange, UndoingARefreshGivesAShapeBackTheHoleItWasOrWasNot)
{
    StartWithNewGarment(editor, sheet);
    const QString pacx =
        WritableCopy(QStringLiteral("pacx/square-with-a-hole-and-a-curve.pacx"), QStringLiteral("square.pacx"));
    const QByteArray asHole = VeliraTest::ReadAll(pacx);
    QByteArray asPlain = asHole;
    asPlain.replace("<InternalShape GID=\"2\" Hole=\"true\"", "<InternalShape GID=\"2\" Hole=\"false\"");
    ASSERT_NE(asPlain, asHole);
    AnswerSizeChoice();
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(pacx, QStringLiteral("pattern_refresh_hole_open"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->patterns.size() == 1u; }));
    Pattern* square = editor->patterns.front();
    const auto found = std::find_if(square->InternalShapes.begin(), square->InternalShapes.end(),
                                    [](const Shape2D* shape) { return shape->m_IsHole; });
    ASSERT_NE(found, square->InternalShapes.end()) << "the square's hole";
    Shape2D* shape = *found;
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);

    // The shape's square, -100 to 0 across and 0 to 100 up, in the sheet's frame.
    const std::vector<vec2> corners = GlobalPoints(*shape);
    ASSERT_EQ(corners.size(), 4u);
    vec2 low = corners.front(), high = corners.front();
    for (const vec2& corner : corners) {
        low = vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    const QPoint within = OnSheet(0.5f * (low + high));
    const QPoint cloth = OnSheet(square->GetGlobalMatrix().TransformPoint(vec2(120.f, 120.f)));
    const QPoint edge = OnSheet(vec2(low.x, 0.5f * (low.y + high.y)));
    // The piece's cloth that lies inside the shape's square, square millimetres.
    const auto clothWithin = [&] {
        double area = 0.;
        for (std::size_t t = 0; t + 2 < square->triangles.size(); t += 3) {
            const vec2 a = square->positions[square->triangles[t]];
            const vec2 b = square->positions[square->triangles[t + 1]];
            const vec2 c = square->positions[square->triangles[t + 2]];
            const vec2 middle = (a + b + c) * (1.f / 3.f);
            if (middle.x > low.x && middle.x < high.x && middle.y > low.y && middle.y < high.y)
                area += 0.5 * std::abs(double((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
        }
        return area;
    };
    // How near the outline around the middle of the shape's left side comes to a colour.
    const auto nearest = [&edge](const QImage& shot, QRgb colour) {
        int best = 3 * 255;
        for (int y = edge.y() - 3; y <= edge.y() + 3; ++y)
            for (int x = edge.x() - 3; x <= edge.x() + 3; ++x)
                if (shot.rect().contains(x, y))
                    best = std::min(best, ColourDistance(shot.pixel(x, y), colour));
        return best;
    };
    const QRgb holeBlue = qRgb(51, 51, 140);
    const QRgb internalRed = qRgb(140, 51, 51);

    const auto refreshFrom = [&](const QByteArray& text) {
        ASSERT_TRUE(VeliraTest::WriteAll(pacx, text));
        boxes.answer = MessageBoxResult::Yes;
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    };
    const auto key = [&](Qt::Key which) {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        PressKey(which, Qt::ControlModifier);
    };
    const struct
    {
        const char* shot;
        std::function<void()> step;
        bool hole;
    } steps[] = {
        {"pattern_refresh_hole_made_plain", [&] { refreshFrom(asPlain); }, false},
        {"pattern_refresh_hole_undone", [&] { key(Qt::Key_Z); }, true},
        {"pattern_refresh_hole_redone", [&] { key(Qt::Key_Y); }, false},
        {"pattern_refresh_hole_made_hole", [&] { refreshFrom(asHole); }, true},
        {"pattern_refresh_hole_made_hole_undone", [&] { key(Qt::Key_Z); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shot);
        ASSERT_NO_FATAL_FAILURE(step.step());
        ASSERT_NE(std::find(square->InternalShapes.begin(), square->InternalShapes.end(), shape),
                  square->InternalShapes.end())
            << "the piece keeps the shape";
        EXPECT_EQ(shape->m_IsHole, step.hole);
        const double whole = double(high.x - low.x) * double(high.y - low.y);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return step.hole ? clothWithin() < whole * 0.02 : clothWithin() > whole * 0.98;
        })) << "the cloth inside the shape: "
            << clothWithin() << " of " << whole << " mm2";
        const QImage shot = ScreenShot(sheet, QLatin1String(step.shot));
        EXPECT_EQ(ColourDistance(shot.pixel(within), shot.pixel(cloth)) > 24, step.hole)
            << "the 2D window leaves a hole unfilled and fills a plain shape";
        EXPECT_EQ(nearest(shot, holeBlue) < nearest(shot, internalRed), step.hole)
            << "a hole's outline in blue, a plain shape's in red";
    }
    ExpectNoBox();
}

} // namespace pattern_file_exchange_test
