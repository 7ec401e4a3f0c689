/*
 * Finds a request by its signature, checks the number and kinds of its arguments, and runs its
 * handler on this control. The handler's answer is returned as it is, after a change notification
 * if the request is marked for one. Properties and the view bypass the request table.
 */
#include "SheetControl.h"

#include "SheetCallArgs.h"
#include "SheetRequestTable.h"
#include "SheetView.h"
#include "SheetWarning.h"

namespace oxsheet
{

namespace
{

// An argument of exactly the parameter's type fits without asking Qt.
bool FitsKind(const SheetCallArgs& args, int index, char kind)
{
    const int type = args.TypeOf(index);
    const QVariant& value = args.Value(index);
    bool ok = true;
    switch (kind)
    {
    case 'i':
    case 'r':
        // The conversion is tried only for its ok flag: the text "12" fits an int, "abc" does not.
        if (type != QMetaType::Int)
            value.toInt(&ok);
        return ok;
    case 'd':
        if (type != QMetaType::Double)
            value.toDouble(&ok);
        return ok;
    case 'b':
        return type == QMetaType::Bool || value.canConvert<bool>();
    default:
        return type == QMetaType::QString || value.canConvert<QString>();
    }
}

// Whether the arguments suit the request; warns when they don't.
bool ArgumentsFit(const SheetRequest& request, const char* signature, const SheetCallArgs& args)
{
    // Handlers index the arguments without a range check, so a wrong count must stop here.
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
        if (!FitsKind(args, i, request.parameterKinds[i]))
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

// The view goes first, while the workbook and other members still exist.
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
    // The mark belongs to the request, not to its outcome, so a refused change notifies too.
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
    // A control has one view at a time. QPointer turns null when a parent has already deleted the
    // view, and deleting null does nothing.
    delete m_view.data();
    m_view = new SheetView(*this, parent);
    return m_view;
}

} // namespace oxsheet
