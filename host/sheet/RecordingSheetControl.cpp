/*
 * Passes requests and property changes to a shared recorder, which supplies the answers.
 */
#include "RecordingSheetControl.h"

#include "SheetControlRegistry.h"

namespace oxsheet
{

RecordingSheetControl::RecordingSheetControl(std::shared_ptr<SheetCallRecorder> recorder)
    : m_recorder(std::move(recorder))
{
}

QVariant RecordingSheetControl::Invoke(const char* signature, const SheetCallArgs& args)
{
    return m_recorder->Answer(signature, args);
}

void RecordingSheetControl::SetProperty(const QByteArray& name, const QVariant& value)
{
    m_recorder->RecordProperty(name, value);
}

QWidget* RecordingSheetControl::CreateView(QWidget*)
{
    // With no view, a QAxWidget host adds nothing to its layout.
    return nullptr;
}

bool RecordingSheetControl::RegisterAs(const QString& classId, std::shared_ptr<SheetCallRecorder> recorder)
{
    // The lambda holds its own shared_ptr, so the recorder lives at least as long as the factory
    // does.
    return SheetControlRegistry::Get().Register(
        classId, [recorder]() { return std::make_unique<RecordingSheetControl>(recorder); });
}

} // namespace oxsheet
