// Feeds arbitrary bytes to the configuration import as its file. A file that is refused must
// leave the configuration exactly as it was and say why; a file that is read must write back
// and read again into the same configuration.
#include "CategoryCatalogue.h"
#include "ConfigSnapshot.h"
#include "DebugMessageMgr.h"
#include "Document.h"
#include "ICategoryLibrary.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "Interaction/OxDetailListTemplateConfigXmlUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

using Utils = ox::OxDetailListTemplateConfigXmlUtils;

struct Fixture
{
    // The catalogue's categories in the document's library, so that a file may name them.
    Fixture()
    {
        for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
            tolv::ICategoryLibrary::Get(&document)->AddCategory(entry.uid, entry.name, entry.parent);
    }

    tolv::Document document;
    QTemporaryDir folder;
    std::wstring input = QDir(folder.path()).filePath("input.xml").toStdWString();
    std::wstring written = QDir(folder.path()).filePath("written.xml").toStdWString();

    // Every builder gets the same arguments, so the snapshots of two builders can be compared
    // directly.
    std::unique_ptr<ox::OxDetailListTemplateBuilder> MakeBuilder()
    {
        return std::make_unique<ox::OxDetailListTemplateBuilder>(
            &document, ox::OxDetailListTemplateBuilder::DetailListKind, 0, tolv::ElementId::InvalidID,
            tolv::ElementId::InvalidID);
    }
};

void WriteInput(const std::wstring& path, const std::uint8_t* data, std::size_t size)
{
    // Truncate drops the tail of a longer earlier input, and the file closes when `file` goes out
    // of scope, before the import opens it by path.
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    if (!fixture.folder.isValid())
        std::abort();
    WriteInput(fixture.input, data, size);

    ConfigContent held;
    held.name = L"已有";
    held.columns = {L"数量"};
    held.sumWords = {L"数量"};
    held.scopeType = 1;
    held.floors = {L"一层"};
    std::unique_ptr<ox::OxDetailListTemplateBuilder> pBuilder = fixture.MakeBuilder();
    Fill(*pBuilder, held);
    const std::string before = Snapshot(*pBuilder);
    std::wstring message;
    if (!Utils::ImportCofigFile(pBuilder.get(), fixture.input, message))
    {
        // The reason is never missing, nor an empty name after its colon.
        if (message.empty() || message.back() == L'：' || Snapshot(*pBuilder) != before)
            std::abort();
    }
    else
    {
        std::unique_ptr<ox::OxDetailListTemplateBuilder> pRead = fixture.MakeBuilder();
        std::unique_ptr<ox::OxDetailListTemplateBuilder> pReread = fixture.MakeBuilder();
        if (!Utils::ImportCofigFile(pRead.get(), fixture.input, message) ||
            !Utils::ExportCofigFile(pRead.get(), fixture.written, message) ||
            !Utils::ImportCofigFile(pReread.get(), fixture.written, message) ||
            Snapshot(*pReread) != Snapshot(*pRead))
            std::abort();
    }
    // The warnings of bad files would pile up over a run.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    return 0;
}
