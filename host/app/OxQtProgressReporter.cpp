/*
 * Shows progress from 0 to 100 in a Qt window that only Finish or destruction takes away.
 */
#include "OxQtProgressReporter.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>

namespace ox
{

OxQtProgressReporter::OxQtProgressReporter(const std::wstring& title)
    : m_pDialog(std::make_unique<QProgressDialog>(QApplication::activeWindow()))
{
    m_pDialog->setWindowTitle(QString::fromStdWString(title));
    // setValue processes pending events for a modal dialog, so this must stay non-modal.
    m_pDialog->setWindowModality(Qt::NonModal);
    m_pDialog->setCancelButton(nullptr);
    m_pDialog->setRange(0, 100);
    m_pDialog->setMinimumDuration(0);
    // Otherwise reaching 100 would reset and hide the window before Finish.
    m_pDialog->setAutoClose(false);
    m_pDialog->setAutoReset(false);
    m_pDialog->show();
}

OxQtProgressReporter::~OxQtProgressReporter() = default;

void OxQtProgressReporter::SetProgressText(const std::wstring& text)
{
    m_pDialog->setLabelText(QString::fromStdWString(text));
    // Drawn at once, as the event loop may not run during the work.
    m_pDialog->repaint();
}

void OxQtProgressReporter::SetProgress(double percent)
{
    m_pDialog->setValue(static_cast<int>(std::clamp(percent, 0.0, 100.0)));
    m_pDialog->repaint();
}

void OxQtProgressReporter::Finish()
{
    m_pDialog->setValue(100);
    m_pDialog->hide();
}

} // namespace ox
