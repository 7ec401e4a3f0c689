#pragma once

#include <QVariant>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oxsheet
{

class SheetCallArgs;
class SheetControl;

using SheetHandler = QVariant (*)(SheetControl& control, const SheetCallArgs& args);

// One request the control serves. Parameter kinds, one letter each: i int, r int&,
// d double, b bool, s text.
struct SheetRequest
{
    SheetHandler handler = nullptr;
    std::string parameterKinds;
    bool changesWorkbook = false;
};

// Every request of the control by its signature in normal form, built once.
class SheetRequestTable
{
public:
    static const SheetRequestTable& Get();

    const SheetRequest* Find(std::string_view normalSignature) const;
    std::vector<std::string_view> Signatures() const;

    // Used while the table is built: signature in normal form.
    void Add(const char* signature, bool changesWorkbook, SheetHandler handler);

private:
    SheetRequestTable();

    std::unordered_map<std::string_view, SheetRequest> m_requests;
};

// The parts of the table, one per group of requests.
void AddCellRequests(SheetRequestTable& table);
void AddLayoutRequests(SheetRequestTable& table);
void AddWorkbookRequests(SheetRequestTable& table);
void AddEditRequests(SheetRequestTable& table);

} // namespace oxsheet
