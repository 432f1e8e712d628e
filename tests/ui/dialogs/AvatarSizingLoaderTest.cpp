// The avatar size loader as a person uses it, on the main window with a small COLLADA avatar (the
// three-bone tube of the fixtures): the body space made and filled from body files, the sample
// bodies named and their values typed, the ranges, joints and body segments set, the whole saved as
// an avatar size file and opened again, and the avatar editor fitting the avatar with it.
#include "AvatarEditorWindow.h"

#include "engine/avatar/Body.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/VersionInfo.h"
#include "engine/scene/Transformer3D.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogAvatarSizingLoader.h"
#include "ui/dialogs/DialogSelector.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/wiring/UiWiring.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace AvatarEditorWindow;
using namespace WidgetShots;
using Velira::AvatarRoot;
using Velira::Body;

namespace avatar_sizing_loader_test {

// The answers still waiting for their window. They are dropped after each action, so that an
// answer whose window never came (a load that failed first) cannot answer a later window.
QObject& PendingAnswers()
{
    static QObject* const pending = new QObject();
    return *pending;
}

void DropPendingAnswers()
{
    for (QObject* poll : PendingAnswers().children())
        delete poll;
}

// Runs answer on the next modal window of type T once it shows (a file dialog, a selector).
template <class T>
void AnswerNext(std::function<void(T*)> answer)
{
    auto* poll = new QTimer(&PendingAnswers());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

// The next file dialog gets the name typed and Return, or Escape for an empty name.
void AnswerFile(const QString& name)
{
    AnswerNext<QFileDialog>([name](QFileDialog* dialog) {
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(name);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
}

// The next selector: the row clicked and OK, or CANCEL for a negative row. Names gets its entries.
void AnswerSelector(int row, QStringList* names = nullptr)
{
    AnswerNext<DialogSelector>([row, names](DialogSelector* selector) {
        if (names != nullptr) {
            names->clear();
            for (int i = 0; i < selector->listWidget->count(); ++i)
                *names << selector->listWidget->item(i)->text();
        }
        if (row >= 0) {
            QListWidgetItem* item = selector->listWidget->item(row);
            ASSERT_NE(item, nullptr);
            QTest::mouseClick(selector->listWidget->viewport(), Qt::LeftButton, Qt::NoModifier,
                              selector->listWidget->visualItemRect(item).center());
            QTest::mouseClick(selector->okButton, Qt::LeftButton);
        } else {
            QTest::mouseClick(selector->cancelButton, Qt::LeftButton);
        }
    });
}

// The tube of the fixtures with each of its bones longer or shorter: bone length in metres.
QString WriteTube(const QTemporaryDir& folder, const QString& name, const char* boneLength,
                  const QByteArray& skinNode = "Tube")
{
    QFile source(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/tube-three-bones.dae")));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    text.replace("0 1 0 0.1 0 0 1 0", QByteArray("0 1 0 ") + boneLength + " 0 0 1 0");
    text.replace("name=\"Tube\"", "name=\"" + skinNode + "\"");
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// From the first to the third joint of a sample body.
float Reach(const Body& body)
{
    const float* a = body.joints[0].matrix.m;
    const float* b = body.joints[2].matrix.m;
    return std::hypot(b[12] - a[12], b[13] - a[13], b[14] - a[14]);
}

QString StoredFolder()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
        .value(QStringLiteral("LastAvatarSizingFilePath"))
        .toString();
}

class AvatarSizingLoader : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Velira::WireUi(window.get());
        ASSERT_TRUE(folder.isValid());
        loader = window->avatarSizingLoader;
        ASSERT_NE(loader, nullptr);
        // The store lives as long as the test program; each test starts without a folder.
        QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
            .remove(QStringLiteral("LastAvatarSizingFilePath"));
    }

    // The tube as the scene's avatar, in metres like the body files.
    AvatarRoot* ImportTube()
    {
        const QString path = WriteTube(folder, QStringLiteral("avatar.dae"), "0.1");
        VeliraTest::RecordingMessageBoxService boxes;
        if (!Scene()->ImportAvatar(path, 1.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false, QString(),
                                   false, true))
            return nullptr;
        AvatarRoot* root = Velira::Avatar::Instance().GetCurrentAvatarRoot();
        EXPECT_EQ(Velira::Avatar::Instance().editedAvatarRoot, root);
        return root;
    }

    // "Avatar Size Loader" from the Avatar menu.
    void OpenLoader()
    {
        window->ui.actionAvatar_Sizing_Loader->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(loader));
        // The person clicks into the window that came up, which makes it the active one.
        loader->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(loader));
    }

    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void ClickTab(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }

    void ClickCell(QTableWidget* table, int row, int column)
    {
        QTableWidgetItem* item = table->item(row, column);
        ASSERT_NE(item, nullptr);
        table->scrollToItem(item);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
        ASSERT_EQ(table->currentItem(), item);
    }

    // A cell edited as a person does: clicked, F2, the text typed, Return.
    void TypeIntoCell(QTableWidget* table, int row, int column, const QString& text)
    {
        ClickCell(table, row, column);
        QTest::keyClick(table, Qt::Key_F2);
        // Editors of earlier edits may still wait for their deletion; the open one shows.
        QLineEdit* editor = nullptr;
        for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>()) {
            if (edit->isVisible())
                editor = edit;
        }
        ASSERT_NE(editor, nullptr) << "F2 edits the cell";
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits what the editor holds once the editor has seen the key.
        QCoreApplication::processEvents();
    }

    void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    }

    // A box takes each typed digit at once; Tab leaves it.
    void TypeInto(QAbstractSpinBox* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // A body file into the body-table cell: the cell clicked, "Load Body File (.dae)", the file
    // chosen and the skin at row skinRow of the selector taken.
    void LoadBody(int tableRow, int column, const QString& path, int skinRow = 0)
    {
        ClickCell(loader->tableWidgetBodyMatrix, tableRow, column);
        AnswerFile(path);
        AnswerSelector(skinRow);
        Click(loader->pushButtonLoadBody);
        DropPendingAnswers();
    }

    QTemporaryDir folder;
    DialogAvatarSizingLoader* loader = nullptr;
};

// The size data authored in the dialog from four body files, saved, opened into a fresh avatar and
// used by the avatar editor: the tall bodies' bones are longer, so a taller height moves the end
// of the chain further from its start.
TEST_F(AvatarSizingLoader, SizeDataAuthoredFromBodyFilesFitsTheAvatarAfterSavingAndOpening)
{
    AvatarRoot* root = ImportTube();
    ASSERT_NE(root, nullptr);
    Velira::SkinController* skin = root->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->GetJointCount(), 3u);
    root->bodySpace.clear();
    ASSERT_NO_FATAL_FAILURE(OpenLoader());

    EXPECT_EQ(loader->lineEditBodySkinController->text(), skin->GetName());
    ASSERT_EQ(loader->listWidgetLength->count(), Body::kStandardLengthCount);
    ASSERT_EQ(loader->listWidgetFatness->count(), Body::kStandardWidthCount);
    EXPECT_EQ(loader->tabWidget_2->currentIndex(), 0);
    EXPECT_EQ(loader->tabWidget->currentIndex(), 1) << "the Width tab is in front";
    EXPECT_EQ(loader->tableWidgetBodyMatrix->rowCount(), 0);

    // A 2 x 2 body space; table row 1 is body-space row 0.
    TypeInto(loader->spinBoxRow, QStringLiteral("2"));
    TypeInto(loader->spinBoxColumn, QStringLiteral("2"));
    Click(loader->pushButtonCreateBodyMatrix);
    ASSERT_EQ(root->bodySpace.size(), 2u);
    ASSERT_EQ(root->bodySpace[0].size(), 2u);
    ASSERT_EQ(loader->tableWidgetBodyMatrix->rowCount(), 2);
    EXPECT_EQ(loader->tableWidgetBodyMatrix->item(0, 0)->text(), QStringLiteral("Unnamed"));

    const QString shortBody = WriteTube(folder, QStringLiteral("short.dae"), "0.1");
    const QString tallBody = WriteTube(folder, QStringLiteral("tall.dae"), "0.2");
    {
        VeliraTest::RecordingMessageBoxService boxes;
        for (int column = 0; column < 2; ++column) {
            LoadBody(1, column, shortBody);
            LoadBody(0, column, tallBody);
        }
        ASSERT_EQ(boxes.shown.size(), 4u);
        for (const auto& box : boxes.shown)
            EXPECT_EQ(box.request.text, QStringLiteral("Completed succesfully"));
    }
    EXPECT_EQ(StoredFolder(), folder.path() + QLatin1Char('/'));
    EXPECT_EQ(root->bodySpace[0][1].name, QStringLiteral("short.dae"));
    EXPECT_EQ(root->bodySpace[1][0].name, QStringLiteral("tall.dae"));
    EXPECT_EQ(loader->tableWidgetBodyMatrix->item(0, 1)->text(), QStringLiteral("tall.dae"));
    ASSERT_EQ(root->bodySpace[1][0].joints.size(), 3u);
    // The tall body's third joint stands twice as far along the chain (millimetres, converted from
    // the file's metres).
    EXPECT_NEAR(Reach(root->bodySpace[1][0]), 2.0f * Reach(root->bodySpace[0][0]), 1e-2f);
    EXPECT_NEAR(Reach(root->bodySpace[0][0]), 200.0f, 1e-2f);

    // A body renamed in its cell.
    TypeIntoCell(loader->tableWidgetBodyMatrix, 0, 1, QStringLiteral("tall heavy"));
    EXPECT_EQ(root->bodySpace[1][1].name, QStringLiteral("tall heavy"));

    // The values of every body: To Neck by row, the waist by column, the neck and head lengths
    // fixed; a text that is no number stores 0.
    const float toNeck[2] = {1000.0f, 1500.0f};
    const float waist[2] = {600.0f, 900.0f};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            ClickCell(loader->tableWidgetBodyMatrix, 1 - row, column);
            ASSERT_EQ(loader->tableWidgetLengthMeasurement->rowCount(), Body::kStandardLengthCount);
            TypeIntoCell(loader->tableWidgetLengthMeasurement, Body::kToNeck, 1, QString::number(toNeck[row]));
            TypeIntoCell(loader->tableWidgetLengthMeasurement, Body::kNeckLength, 1, QStringLiteral("100"));
            TypeIntoCell(loader->tableWidgetLengthMeasurement, Body::kHeadLength, 1, QStringLiteral("200"));
            TypeIntoCell(loader->tableWidgetLengthMeasurement, Body::kToHip, 1, QStringLiteral("none"));
            TypeIntoCell(loader->tableWidgetFatnessMeasurement, 5, 1, QString::number(waist[column]));
        }
    }
    EXPECT_EQ(root->bodySpace[1][0].lengths[Body::kToNeck], 1500.0f);
    EXPECT_EQ(root->bodySpace[0][1].widths[5], 900.0f);
    EXPECT_EQ(root->bodySpace[0][0].lengths[Body::kToHip], 0.0f);
    EXPECT_EQ(loader->tableWidgetLengthMeasurement->item(Body::kToNeck, 1)->text(), QStringLiteral("1500"));

    // The ranges: To Neck from 1000 to 1500 moving the second and third joint, the waist from 600
    // to 900.
    ClickTab(loader->tabWidget, 0);
    ClickRow(loader->listWidgetLength, Body::kToNeck);
    TypeInto(loader->doubleSpinBoxLengthMin, QStringLiteral("1000"));
    TypeInto(loader->doubleSpinBoxLengthMax, QStringLiteral("1500"));
    ASSERT_EQ(loader->listWidgetAvatarJoint->count(), 3);
    ClickRow(loader->listWidgetAvatarJoint, 1);
    ClickRow(loader->listWidgetAvatarJoint, 2, Qt::ControlModifier);
    Click(loader->pushButtonAddJointIndex);
    Click(loader->pushButtonAddJointIndex);
    const std::vector<int32_t> chain = {1, 2};
    EXPECT_EQ(root->lengthDefinitions[Body::kToNeck].joints, chain) << "each joint once";
    ASSERT_EQ(loader->listWidgetJointIndex->count(), 2);
    EXPECT_EQ(loader->listWidgetJointIndex->item(0)->text(), QStringLiteral("1 ") + skin->jointNames[1]);
    Click(loader->checkBoxFixFirstJoint);
    EXPECT_TRUE(root->lengthDefinitions[Body::kToNeck].pivotMode);
    Click(loader->checkBoxFixFirstJoint);
    EXPECT_FALSE(root->lengthDefinitions[Body::kToNeck].pivotMode);
    for (int length : {Body::kNeckLength, Body::kHeadLength}) {
        ClickRow(loader->listWidgetLength, length);
        TypeInto(loader->doubleSpinBoxLengthMin, QStringLiteral("100"));
        TypeInto(loader->doubleSpinBoxLengthMax, QStringLiteral("200"));
    }
    ClickTab(loader->tabWidget, 1);
    ClickRow(loader->listWidgetFatness, 5);
    TypeInto(loader->doubleSpinBoxFatnessMin, QStringLiteral("600"));
    TypeInto(loader->doubleSpinBoxFatnessMax, QStringLiteral("900"));
    EXPECT_EQ(root->lengthDefinitions[Body::kToNeck].min, 1000.0f);
    EXPECT_EQ(root->lengthDefinitions[Body::kToNeck].max, 1500.0f);
    EXPECT_EQ(root->widthDefinitions[5].max, 900.0f);

    // The segments from the body skin of a segment file, each given its joints.
    ClickTab(loader->tabWidget_2, 1);
    {
        VeliraTest::RecordingMessageBoxService boxes;
        AnswerFile(WriteTube(folder, QStringLiteral("segments.dae"), "0.1", "bodyShape_skin"));
        Click(loader->pushButtonLoadBodySegment);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Completed succesfully"));
    }
    ASSERT_EQ(loader->listWidgetBodySegment->count(), static_cast<int>(root->segments.size()));
    ASSERT_FALSE(root->segments.empty());
    for (int i = 0; i < loader->listWidgetBodySegment->count(); ++i) {
        ClickRow(loader->listWidgetBodySegment, i);
        const auto named =
            std::find(skin->jointNames.begin(), skin->jointNames.end(), root->segments[static_cast<size_t>(i)].name);
        const int joint = static_cast<int>(named - skin->jointNames.begin());
        ASSERT_LT(joint, static_cast<int>(skin->jointNames.size()));
        ASSERT_GE(joint, 0);
        AnswerSelector(joint);
        Click(loader->toolButtonJointIndex0);
        // Each segment measures its length to the next joint of the chain (the last one back to the
        // first).
        const int next = (joint + 1) % 3;
        AnswerSelector(next);
        Click(loader->toolButtonJointIndex1);
        AnswerSelector(5);
        Click(loader->toolButtonFatnessIndex);
        EXPECT_EQ(root->segments[static_cast<size_t>(i)].joint0, joint);
        EXPECT_EQ(root->segments[static_cast<size_t>(i)].joint1, next);
        EXPECT_EQ(loader->lineEditJointIndex1->text(), QString::number(next));
        EXPECT_EQ(root->segments[static_cast<size_t>(i)].widthIndex, 5u);
        EXPECT_EQ(loader->lineEditJointName0->text(), skin->jointNames[static_cast<size_t>(joint)]);
        EXPECT_EQ(loader->lineEditFatnessName->text(), root->widthDefinitions[5].name);
        EXPECT_EQ(loader->lineEditVertexCount->text(),
                  QString::number(root->segments[static_cast<size_t>(i)].vertices.size()));
    }

    // The short slim body as the avatar's own, without a re-fit.
    ClickTab(loader->tabWidget_2, 0);
    ClickCell(loader->tableWidgetBodyMatrix, 1, 0);
    const std::vector<Velira::vec3> restBefore = skin->positions;
    Click(loader->pushButtonSetCurrentBody);
    EXPECT_EQ(root->body.name, QStringLiteral("short.dae"));
    EXPECT_EQ(root->body.lengths, root->bodySpace[0][0].lengths);
    EXPECT_EQ(skin->positions, restBefore) << "the avatar is not re-fitted";

    const QImage shot = Grab(loader, QStringLiteral("avatar_sizing_loader"));
    EXPECT_EQ(shot.size(), loader->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(loader, loader->tableWidgetLengthMeasurement)), 4) << "the values show";
    EXPECT_GT(DistinctColours(shot, AreaIn(loader, loader->tableWidgetBodyMatrix)), 4) << "the names show";

    // Saved ("avs" added), then opened into a fresh tube without size data.
    const QString sizes = folder.filePath(QStringLiteral("tube sizes"));
    AnswerFile(sizes);
    Click(loader->saveButton);
    ASSERT_TRUE(QFileInfo::exists(sizes + QStringLiteral(".avs")));
    Click(loader->closeButton);
    EXPECT_FALSE(loader->isVisible());

    RemoveAvatars();
    root = ImportTube();
    ASSERT_NE(root, nullptr);
    skin = root->GetMainSkinController();
    root->bodySpace.clear();
    root->segments.clear();
    window->ui.actionAvatar_Sizing_Loader->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(OpenLoader());
    EXPECT_EQ(loader->tableWidgetBodyMatrix->rowCount(), 0);
    {
        VeliraTest::RecordingMessageBoxService boxes;
        AnswerFile(sizes + QStringLiteral(".avs"));
        Click(loader->openButton);
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
    }
    ASSERT_EQ(root->bodySpace.size(), 2u);
    EXPECT_EQ(loader->tableWidgetBodyMatrix->item(0, 1)->text(), QStringLiteral("tall heavy"));
    EXPECT_EQ(loader->spinBoxRow->value(), 2);
    EXPECT_EQ(root->lengthDefinitions[Body::kToNeck].joints, chain);
    EXPECT_EQ(root->widthDefinitions[5].min, 600.0f);
    EXPECT_FALSE(root->segments.empty());
    EXPECT_EQ(root->body.name, QStringLiteral("short.dae"));

    // The editor fits the avatar: its height runs over the authored ranges, and a taller avatar
    // reaches further along its chain.
    OpenEditor();
    Fixture::ClickTab(1);
    ASSERT_TRUE(editor->widthScrollArea->isEnabled());
    EXPECT_NEAR(editor->doubleSpinBoxHeight->minimum(), 120.0, 0.01) << "1200 mm in centimetres";
    EXPECT_NEAR(editor->doubleSpinBoxHeight->maximum(), 190.0, 0.01);
    const auto reach = [&] {
        const Velira::Transformer3D* first = skin->GetJoint(0);
        const Velira::Transformer3D* last = skin->GetJoint(2);
        const Velira::vec3 a = first->GetPosition();
        const Velira::vec3 b = last->GetPosition();
        return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    };
    const auto typeHeight = [&](double centimetres) {
        QTest::mouseClick(editor->doubleSpinBoxHeight, Qt::LeftButton);
        QTest::keyClick(editor->doubleSpinBoxHeight, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->doubleSpinBoxHeight, QString::number(centimetres, 'f', 2));
        QTest::keyClick(editor->doubleSpinBoxHeight, Qt::Key_Return);
    };
    typeHeight(130.0);
    const float shortAvatar = reach();
    typeHeight(180.0);
    const float tallAvatar = reach();
    EXPECT_NEAR(root->body.lengths[Body::kToNeck], 1500.0f, 1.0f);
    EXPECT_GT(tallAvatar, shortAvatar * 1.5f) << shortAvatar << " " << tallAvatar;
}

// Return after a typed minimum, row or column keeps what was typed and nothing more: the skin
// controller's list does not come up (its OK would also move the length list back to its first
// range, under the next value typed).
TEST_F(AvatarSizingLoader, ReturnInAFieldKeepsTheValueAndOpensNoList)
{
    AvatarRoot* root = ImportTube();
    ASSERT_NE(root, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenLoader());
    ClickTab(loader->tabWidget, 0);
    ClickRow(loader->listWidgetLength, Body::kToNeck);
    ASSERT_EQ(loader->listWidgetLength->currentRow(), Body::kToNeck);

    // Every list that comes up is counted and taken with OK, as a person in a hurry would.
    int listsShown = 0;
    QTimer answers;
    answers.setInterval(20);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* selector = qobject_cast<DialogSelector*>(QApplication::activeModalWidget());
        if (selector == nullptr || !selector->isVisible())
            return;
        ++listsShown;
        QTest::mouseClick(selector->okButton, Qt::LeftButton);
    });
    answers.start();
    const auto typeAndReturn = [&](QAbstractSpinBox* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    typeAndReturn(loader->doubleSpinBoxLengthMin, QStringLiteral("150"));
    typeAndReturn(loader->spinBoxRow, QStringLiteral("3"));
    answers.stop();
    EXPECT_EQ(listsShown, 0) << "the skin controllers' list came up";
    EXPECT_EQ(loader->listWidgetLength->currentRow(), Body::kToNeck);
    EXPECT_EQ(root->lengthDefinitions[Body::kToNeck].min, 150.0f);
    EXPECT_EQ(loader->spinBoxRow->value(), 3);
    EXPECT_TRUE(loader->isVisible());
}

// Before any avatar the dialog shows nothing and changes nothing: a body needs a cell, the
// controller list is empty, and the file buttons only remember the folder chosen.
TEST_F(AvatarSizingLoader, BeforeAnyAvatarTheButtonsChangeNothing)
{
    ASSERT_EQ(Velira::Avatar::Instance().GetCurrentAvatarRoot(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenLoader());
    EXPECT_EQ(loader->listWidgetLength->count(), 0);
    EXPECT_EQ(loader->tableWidgetBodyMatrix->rowCount(), 0);
    EXPECT_TRUE(loader->tableWidgetBodyMatrix->horizontalHeader()->isHidden());
    EXPECT_TRUE(loader->tableWidgetBodyMatrix->verticalHeader()->isHidden());
    EXPECT_EQ(loader->doubleSpinBoxLengthMax->maximum(), 1e8);
    EXPECT_EQ(loader->doubleSpinBoxLengthMax->decimals(), 2);

    VeliraTest::RecordingMessageBoxService boxes;
    Click(loader->pushButtonLoadBody);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Select Body first."));

    QStringList names = {QStringLiteral("stale")};
    AnswerSelector(-1, &names);
    Click(loader->toolButtonSkinControllerList);
    EXPECT_TRUE(names.isEmpty());

    AnswerFile(QString());
    Click(loader->saveButton);
    EXPECT_TRUE(StoredFolder().isEmpty()) << "a cancelled dialog remembers nothing";
    const QString sizes = folder.filePath(QStringLiteral("none.avs"));
    QFile file(sizes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    AnswerFile(sizes);
    Click(loader->openButton);
    EXPECT_EQ(StoredFolder(), folder.path() + QLatin1Char('/'));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The ways a body file or an edit fails: the body space stays as it was and the user is told.
TEST_F(AvatarSizingLoader, FailedLoadsAndEditsLeaveTheBodySpace)
{
    AvatarRoot* root = ImportTube();
    ASSERT_NE(root, nullptr);
    root->bodySpace.clear();
    ASSERT_NO_FATAL_FAILURE(OpenLoader());
    TypeInto(loader->spinBoxRow, QStringLiteral("3"));
    TypeInto(loader->spinBoxColumn, QStringLiteral("2"));
    Click(loader->pushButtonCreateBodyMatrix);
    ASSERT_EQ(root->bodySpace.size(), 3u);

    // A value typed before a body cell is current is refused with a warning.
    ClickTab(loader->tabWidget, 0);
    {
        VeliraTest::RecordingMessageBoxService boxes;
        loader->tableWidgetLengthMeasurement->setRowCount(1);
        loader->tableWidgetLengthMeasurement->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0")));
        boxes.shown.clear();
        TypeIntoCell(loader->tableWidgetLengthMeasurement, 0, 1, QStringLiteral("5"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Select Body first."));
        EXPECT_EQ(boxes.shown[0].request.boxType, 2);
    }

    const QString good = WriteTube(folder, QStringLiteral("good.dae"), "0.1");
    const auto writeRenamed = [&](const char* name, const QByteArray& from, const QByteArray& to) {
        QFile source(good);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray text = source.readAll();
        text.replace(from, to);
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const struct
    {
        const char* what;
        QString path;
        int skinRow;
    } cases[] = {
        {"a joint of another name", writeRenamed("renamed.dae", "Bone3", "BoneX"), 0},
        {"the selector cancelled", good, -1},
        {"no COLLADA file", writeRenamed("broken.dae", "<COLLADA", "<NotCollada"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService boxes;
        const std::vector<std::vector<Body>> before = root->bodySpace;
        ASSERT_NO_FATAL_FAILURE(LoadBody(0, 0, c.path, c.skinRow));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().request.text, QStringLiteral("Failed to Load"));
        EXPECT_EQ(root->bodySpace[2][0].name, QStringLiteral("Unnamed"));
        EXPECT_TRUE(root->bodySpace[2][0].joints.empty());
        EXPECT_EQ(loader->tableWidgetBodyMatrix->item(0, 0)->text(), QStringLiteral("Unnamed"));
    }
    // The top-left cell is the top body-space row.
    {
        VeliraTest::RecordingMessageBoxService boxes;
        ASSERT_NO_FATAL_FAILURE(LoadBody(0, 0, good));
        EXPECT_EQ(root->bodySpace[2][0].name, QStringLiteral("good.dae"));
        EXPECT_EQ(root->bodySpace[2][0].joints.size(), 3u);
    }

    // A joint index past the skeleton is reported when its range shows, and not listed.
    {
        VeliraTest::RecordingMessageBoxService boxes;
        root->lengthDefinitions[Body::kToHip].joints = {0, 7};
        ClickRow(loader->listWidgetLength, 1);
        ClickRow(loader->listWidgetLength, Body::kToHip);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Invalid Joint Index: 7 "));
        EXPECT_EQ(loader->listWidgetJointIndex->count(), 1);
        root->lengthDefinitions[Body::kToHip].joints = {0};
    }

    // A smaller body space drops the bodies outside it; an empty one empties the table.
    TypeInto(loader->spinBoxRow, QStringLiteral("0"));
    Click(loader->pushButtonCreateBodyMatrix);
    EXPECT_TRUE(root->bodySpace.empty());
    EXPECT_EQ(loader->tableWidgetBodyMatrix->rowCount(), 0);
    EXPECT_EQ(loader->tableWidgetBodyMatrix->item(0, 0), nullptr);
}

} // namespace avatar_sizing_loader_test
