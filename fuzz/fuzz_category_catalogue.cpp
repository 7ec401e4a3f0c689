// Feeds arbitrary bytes to the category catalogue reader as its file. A file that does not
// parse, or lacks the root element, must give no groups; a catalogue that reads must hold
// only categories with valid identities.
#include "DebugMessageMgr.h"
#include "ParameterExport/OxDetailListCategoryOfParameters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>

namespace
{
// The executable directory of the reader, with its data folder.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder;
    static const bool made = QDir().mkpath(folder.path() + "/OxDetailList");
    if (!folder.isValid() || !made)
        std::abort();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QTemporaryDir& folder = Folder();
    QFile file(folder.path() + "/OxDetailList/DetailListCategories.xml");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
    file.close();

    const ox::OxDetailListCategoryOfParameters catalogue(folder.path().toStdWString());
    // The reader records warnings; without clearing them they would pile up over the run.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();

    pugi::xml_document document;
    const bool reads = document.load_buffer(data, size) && document.child("DetailListCategories");
    if (!reads && !catalogue.GetCategoryGroups().empty())
        std::abort();
    for (const auto& group : catalogue.GetCategoryGroups())
        for (const ox::OxDetailListCategoryInfo& info : group.second)
            if (!info.GetCategoryUid().IsValid() || !info.GetTopCategoryUid().IsValid())
                std::abort();
    return 0;
}
