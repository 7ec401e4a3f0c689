/*
 * Gives dialogs a common look through static calls that keep no state and change just the widget
 * passed in.
 */
#include "OxDetailListDialogFrame.h"

#include "WyStyleSheetHelper.h"
#include "WyTitleBar.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace ox
{

void OxDetailListDialogFrame::ApplyStyleSheet(QWidget* pDialog)
{
    pDialog->setStyleSheet(QString::fromStdWString(WyStyleSheetHelper::Instance()->GetCurrentStyleData()));
    pDialog->setProperty("use_rilp_title", true);
}

void OxDetailListDialogFrame::InitTitleBar(WyTitleBar* pTitleBar, const QString& title)
{
    // The fixed vertical policy holds the bar at its size hint, so spare height goes to the rest
    // of the dialog.
    pTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pTitleBar->setIconVisible(false);
    pTitleBar->setMaxButtonVisible(false);
    pTitleBar->setMinButtonVisible(false);
    pTitleBar->setText(title);
}

void OxDetailListDialogFrame::ApplySettingsPalette(QWidget* pDialog)
{
    const QBrush white(QColor(255, 255, 255), Qt::SolidPattern);
    const QBrush grey(QColor(240, 240, 240), Qt::SolidPattern);
    // Roles not set below, such as text and button, keep the application's colours.
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    {
        palette.setBrush(group, QPalette::Base, white);
        palette.setBrush(group, QPalette::Window, grey);
    }
    // Base takes the window's grey here, so disabled input fields blend into the dialog.
    palette.setBrush(QPalette::Disabled, QPalette::Base, grey);
    palette.setBrush(QPalette::Disabled, QPalette::Window, grey);
    pDialog->setPalette(palette);
}

} // namespace ox
