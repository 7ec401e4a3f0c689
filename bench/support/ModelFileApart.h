#pragma once

#include "BuildingModelBuilder.h"
#include "Document.h"
#include "ModelFile.h"

#include <QFile>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace oxbench
{

inline bool WriteModelFile(int elements, const QString& path)
{
    tolv::Document document;
    ox::BuildingModelBuilder(&document).BuildLarge(elements);
    const std::string text = tolv::ModelFile::WriteText(&document);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// Writes a generated model of `elements` building elements in a child process, so that the
// generator's memory stays out of this one; the size of the file, or -1. Call it before any
// thread starts (before the application object is made).
inline qint64 WriteModelFileApart(int elements, const QString& path)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(WriteModelFile(elements, path) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return QFile(path).size();
}

} // namespace oxbench
