#include "SheetControl.h"

#include "SheetCallArgs.h"
#include "SheetRequestTable.h"
#include "SheetView.h"
#include "SheetWarning.h"

namespace oxsheet
{

namespace
{

bool FitsKind(const QVariant& value, char kind)
{
    bool ok = true;
    switch (kind)
    {
    case 'i':
    case 'r':
        if (value.userType() != QMetaType::Int)
            value.toInt(&ok);
        return ok;
    case 'd':
        if (value.userType() != QMetaType::Double)
            value.toDouble(&ok);
        return ok;
    case 'b':
        return value.canConvert<bool>();
    default:
        return value.canConvert<QString>();
    }
}

// Whether the arguments suit the request; warns when they don't.
bool ArgumentsFit(const SheetRequest& request, const char* signature, const SheetCallArgs& args)
{
    if (args.Count() != static_cast<int>(request.parameterKinds.size()))
    {
        OXSHEET_WARN(QStringLiteral("%1 takes %2 arguments, %3 given")
                         .arg(QLatin1String(signature))
                         .arg(request.parameterKinds.size())
                         .arg(args.Count()));
        return false;
    }
    for (int i = 0; i < args.Count(); ++i)
    {
        if (!FitsKind(args.Value(i), request.parameterKinds[i]))
        {
            OXSHEET_WARN(QStringLiteral("%1: argument %2 (%3) does not fit")
                             .arg(QLatin1String(signature))
                             .arg(i + 1)
                             .arg(args.Value(i).toString()));
            return false;
        }
    }
    return true;
}

} // namespace

SheetControl::SheetControl() = default;

SheetControl::~SheetControl()
{
    // A view made for this control outlives it only if its container forgot it.
    delete m_view.data();
}

QVariant SheetControl::Invoke(const char* signature, const SheetCallArgs& args)
{
    const SheetRequest* request = signature ? m_requests.Find(signature) : nullptr;
    if (!request)
    {
        OXSHEET_WARN(
            QStringLiteral("the spreadsheet control has no method \"%1\"").arg(QLatin1String(signature)));
        return QVariant();
    }
    if (!ArgumentsFit(*request, signature, args))
        return QVariant();
    const QVariant answer = request->handler(*this, args);
    if (request->changesWorkbook)
        m_workbook.NotifyChanged();
    return answer;
}

void SheetControl::SetProperty(const QByteArray& name, const QVariant& value)
{
    if (name == "AllowCopy")
        m_allowCopy = value.toBool();
    else if (name == "AllowCut")
        m_allowCut = value.toBool();
    else if (name == "AllowPaste")
        m_allowPaste = value.toBool();
    else
        OXSHEET_WARN(
            QStringLiteral("the spreadsheet control has no property \"%1\"").arg(QLatin1String(name)));
}

QWidget* SheetControl::CreateView(QWidget* parent)
{
    delete m_view.data();
    m_view = new SheetView(*this, parent);
    return m_view;
}

} // namespace oxsheet
