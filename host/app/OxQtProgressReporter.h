#pragma once

#include "IProgressReporter.h"

#include <memory>

class QProgressDialog;

namespace ox
{

// A progress window. It is never modal and processes no events itself: a long operation
// runs inside a transaction, and queued commands must not start in the middle of it.
class OxQtProgressReporter : public tolv::IProgressReporter
{
public:
    explicit OxQtProgressReporter(const std::wstring& title);
    ~OxQtProgressReporter() override;

    void SetProgressText(const std::wstring& text) override;
    void SetProgress(double percent) override;
    void Finish() override;

private:
    std::unique_ptr<QProgressDialog> m_pDialog;
};

} // namespace ox
