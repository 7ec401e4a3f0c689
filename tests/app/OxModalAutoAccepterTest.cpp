/*
 * Checks the helper that presses OK in modal dialogs for as long as it exists. Both dialogs run
 * through exec, so a test goes on only once something closes them. One gives in after a few
 * presses and must end accepted; the other refuses more often than the helper tries and must end
 * rejected and counted.
 */
#include "OxModalAutoAccepter.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// A dialog whose OK refuses until it has been pressed `refusals` times.
class StubbornDialog : public QDialog
{
public:
    explicit StubbornDialog(int refusals) : m_refusals(refusals)
    {
        auto* pOk = new QPushButton("OK", this);
        pOk->setObjectName("okButton");
        connect(pOk, &QPushButton::clicked, this,
                [this]()
                {
                    // With two refusals, presses 1 and 2 leave the dialog open and press 3 accepts
                    // it.
                    if (++m_presses > m_refusals)
                        accept();
                });
    }
    int Presses() const { return m_presses; }

private:
    int m_refusals;
    int m_presses = 0;
};

TEST(OxModalAutoAccepterTest, LooksAtEachDialogOnceThenPressesItsOk)
{
    ox::OxModalAutoAccepter accepter;
    std::vector<QWidget*> looked;
    accepter.SetFirstLook([&looked](QWidget* modal) { looked.push_back(modal); });
    StubbornDialog dialog(2);
    // A dialog that never closes by itself must not hang the test.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Presses(), 3);
    // Three presses but one look: the callback runs per dialog, not per press.
    EXPECT_EQ(looked, std::vector<QWidget*>{&dialog});
    EXPECT_EQ(accepter.GetAcceptedCount(), 1);
    EXPECT_EQ(accepter.GetRefusedCount(), 0);
}

TEST(OxModalAutoAccepterTest, ADialogThatKeepsRefusingIsRejectedAndCounted)
{
    ox::OxModalAutoAccepter accepter;
    StubbornDialog dialog(100);
    // The emergency exit accepts here, the opposite of the expected result, so a timeout cannot
    // pass for the helper's own rejection.
    QTimer::singleShot(5000, &dialog, &QDialog::accept);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(accepter.GetRefusedCount(), 1);
}

} // namespace
