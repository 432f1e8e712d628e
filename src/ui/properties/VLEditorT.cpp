#include "ui/properties/VLEditorT.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

using namespace Velira;

namespace EditorSteps {

void ShowBound(VLEditor& editor, const VLSubPropertyItemT& item, const std::vector<QString>& texts)
{
    const QString caption = item.GetLabelStyleSheet(false);
    editor.ui.lineEdit->setReadOnly(!item.editable);
    editor.ui.labelNone->setPixmap(QPixmap());
    editor.ui.labelNone->show();
    editor.ui.labelEdit->hide();
    editor.ui.label->setStyleSheet(caption);
    editor.ui.lineEdit->setStyleSheet(QStringLiteral("QLineEdit {background-color: transparent; border-color: "
                                                     "transparent; color: %1;}QLineEdit[readOnly=\"true\"] {%2}")
                                          .arg(g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR, caption));
    if (!texts.empty()) {
        editor.ui.lineEdit->setText(texts.front());
        editor.ui.lineEdit->setCursorPosition(0);
    }
    if (item.ownerItem != nullptr)
        item.ownerItem->setVisible(!texts.empty());
}

bool HasMainFrame()
{
    return Services::Get<MainFrameBase>() != nullptr;
}

void Refuse(const QString& why)
{
    ShowMessage(why);
}

void RefreshObjectTrees(Element* element)
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshAllObjectTrees(element);
}

} // namespace EditorSteps
