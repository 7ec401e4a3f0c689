/*
 * Drives the application's real windows from a test by polling: a timer checks whether the next
 * step's condition holds and then runs its action, even while a modal dialog runs its own event
 * loop. Walk arms that timer before it calls `start`, then pumps events until the steps are used
 * up and the application has settled. Steps recognise a modal window by a property that OnModal
 * sets on the widget, so one window serves one step. The remaining helpers read, click or
 * photograph a window and report problems as non-fatal test failures.
 */
#include "UserWalk.h"

#include "ICommandManager.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace e2e
{
namespace
{

constexpr const char* kHandledProperty = "oxE2eHandled";
// A safety net for a window that never comes, not a measure of speed.
constexpr int kGiveUpMs = 120000;
// Consecutive idle rounds, not a total: one busy round sets the count back to 0, so work that a
// closing window queues late is still waited for.
constexpr int kIdleRoundsNeeded = 5;

QWidget* UnhandledModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && !modal->property(kHandledProperty).toBool() ? modal : nullptr;
}

QWidget* FindPickingView()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "pickPromptBar" && widget->isVisible())
            return widget;
    return nullptr;
}

// A modal window counts as busy even after a step has handled it, until it is really gone.
bool IsIdle()
{
    return tolv::ICommandManager::Get()->GetPendingCommandCount() == 0 &&
           !QApplication::activeModalWidget() && !FindPickingView();
}

} // namespace

Step OnModal(const std::string& what, std::function<void(QWidget*)> act)
{
    return {what, []() { return UnhandledModal() != nullptr; },
            [act]()
            {
                QWidget* modal = UnhandledModal();
                // Marked before acting, because `act` may run a nested event loop in which the
                // next OnModal step would otherwise take this same window.
                modal->setProperty(kHandledProperty, true);
                act(modal);
            }};
}

Step OnPick(const std::string& what, std::function<void()> act)
{
    return {what, []() { return FindPickingView() != nullptr; }, act};
}

// Each step watches from a timer of its own: Qt does not fire a timer again while its slot still
// runs, and a step's action may run the next step's window in a loop of its own.
class StepWatcher
{
public:
    // Keeps a reference, so the vector must outlive the watcher.
    explicit StepWatcher(const std::vector<Step>& steps) : m_steps(steps) {}
    ~StepWatcher() { delete m_pTimer; }

    void Arm()
    {
        if (m_next >= m_steps.size())
            return;
        m_pTimer = new QTimer();
        m_pTimer->setInterval(10);
        QTimer* pTimer = m_pTimer;
        QObject::connect(pTimer, &QTimer::timeout, [this, pTimer]() { Poll(pTimer); });
        pTimer->start();
    }
    bool Done() const { return m_next >= m_steps.size(); }
    std::string Waiting() const { return Done() ? std::string() : m_steps[m_next].what; }

private:
    void Poll(QTimer* pTimer)
    {
        if (!m_steps[m_next].ready())
            return;
        pTimer->stop();
        // Deleted later because this runs inside the timer's own timeout signal.
        pTimer->deleteLater();
        m_pTimer = nullptr;
        const Step& step = m_steps[m_next++];
        // The next step must be armed before this one acts: `act` may not return until a later
        // step closes the window it opens.
        Arm();
        step.act();
    }

    const std::vector<Step>& m_steps;
    std::size_t m_next = 0;
    QTimer* m_pTimer = nullptr;
};

void Walk(const std::vector<Step>& steps, const std::function<void()>& start)
{
    StepWatcher watcher(steps);
    // Armed first, since `start` may block in a modal dialog that only the steps can close.
    watcher.Arm();
    start();
    QDeadlineTimer deadline(kGiveUpMs);
    int idleRounds = 0;
    while ((!watcher.Done() || idleRounds < kIdleRoundsNeeded) && !deadline.hasExpired())
    {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        idleRounds = IsIdle() ? idleRounds + 1 : 0;
    }
    if (!watcher.Done())
        ADD_FAILURE() << "never reached: " << watcher.Waiting();
    EXPECT_TRUE(IsIdle()) << "a window or command is left over";
}

std::vector<QStringList> SheetTexts(QWidget* viewer)
{
    std::vector<QStringList> rows;
    auto* pView = viewer->findChild<QTableView*>();
    const QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
    if (!pModel)
    {
        ADD_FAILURE() << "the viewer shows no sheet";
        return rows;
    }
    for (int r = 0; r < pModel->rowCount(); ++r)
    {
        QStringList row;
        for (int c = 0; c < pModel->columnCount(); ++c)
            row << pModel->index(r, c).data(Qt::DisplayRole).toString();
        rows.push_back(row);
    }
    return rows;
}

void Click(QWidget* window, const char* objectName)
{
    auto* pButton = window->findChild<QPushButton*>(QString::fromUtf8(objectName));
    if (!pButton)
    {
        ADD_FAILURE() << "no button " << objectName << " in " << window->metaObject()->className();
        return;
    }
    pButton->click();
}

void Grab(QWidget* window, const QString& fileName)
{
    EXPECT_TRUE(window->grab().save(QDir(QString::fromUtf8(OX_E2E_PICTURE_DIR)).filePath(fileName), "PNG"))
        << fileName.toStdString();
}

} // namespace e2e
