#pragma once

#include <QWidget>

#include <functional>

namespace oxtest
{

// Runs `action` on the next modal widget once it is shown, from a timer of the modal
// loop itself. Call it before the code that calls exec(). The action runs at most once;
// if no modal widget appears within `timeoutMs`, `onTimeout` runs instead (when given).
void WhenModalShown(std::function<void(QWidget*)> action, int timeoutMs = 5000,
                    std::function<void()> onTimeout = {});

// Convenience: accept (QDialog::accept) or reject the next modal dialog.
void AcceptNextModal(int timeoutMs = 5000);
void RejectNextModal(int timeoutMs = 5000);

} // namespace oxtest
