#pragma once

#include "ISheetControl.h"
#include "OxSheetExport.h"
#include "SheetCallRecorder.h"

#include <memory>

namespace oxsheet
{

// A control without a view that logs every request and answers from a script; tests pin
// the exact requests a caller sends with it.
class OXSHEET_EXPORT RecordingSheetControl : public ISheetControl
{
public:
    explicit RecordingSheetControl(std::shared_ptr<SheetCallRecorder> recorder);

    QVariant Invoke(const char* signature, const SheetCallArgs& args) override;
    void SetProperty(const QByteArray& name, const QVariant& value) override;
    QWidget* CreateView(QWidget* parent) override;

    // Registers a recording control under a class identifier; every control it makes
    // shares the one recorder.
    static bool RegisterAs(const QString& classId, std::shared_ptr<SheetCallRecorder> recorder);

private:
    std::shared_ptr<SheetCallRecorder> m_recorder;
};

} // namespace oxsheet
