// modelgen sample OUT        the sample building
// modelgen large N OUT       N building elements of the same schema
#include "BuildingModelBuilder.h"
#include "Document.h"
#include "ModelFile.h"

#include <QString>

#include <iostream>

namespace
{
// Returning 2 lets a caller tell a bad command line from a failed write, for which main returns 1.
int Usage()
{
    std::cerr << "usage: modelgen sample OUT | modelgen large N OUT\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    tolv::Document document;
    // The builder keeps a bare pointer to the document, so the document is declared first and is
    // destroyed last.
    ox::BuildingModelBuilder builder(&document);
    QString out;
    if (mode == "sample" && argc == 3)
    {
        builder.BuildSample();
        out = QString::fromLocal8Bit(argv[2]);
    }
    else if (mode == "large" && argc == 4)
    {
        bool ok = false;
        const int count = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        // toInt clears ok for text that is no number or does not fit an int. A count of 0 passes
        // and goes on to BuildLarge.
        if (!ok || count < 0)
            return Usage();
        builder.BuildLarge(count);
        out = QString::fromLocal8Bit(argv[3]);
    }
    else
    {
        return Usage();
    }
    std::wstring error;
    if (!tolv::ModelFile::Write(&document, out.toStdWString(), error))
    {
        std::cerr << QString::fromStdWString(error).toStdString() << "\n";
        return 1;
    }
    std::cout << "modelgen: " << document.GetElementCount() << " elements written to " << out.toStdString()
              << "\n";
    return 0;
}
