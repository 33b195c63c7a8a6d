#pragma once

#include "db/outcome.h"
#include "spreadsheet/zip_archive.h"

#include <QXmlStreamReader>

#include <memory>

namespace pelx {

// An XML part of a zip file, parsed as it is read, so that a sheet of many rows
// never lies in memory whole.
class XmlPart {
public:
    static Expected<std::unique_ptr<XmlPart>> open(const ZipArchive& archive, const QString& name);

    // The next token; the reader's error, or the entry's, ends the part.
    QXmlStreamReader::TokenType next();
    const QXmlStreamReader& xml() const { return xml_; }
    // After the part: why it could not be read whole, if it could not.
    Result finished() const;

private:
    XmlPart(std::unique_ptr<ZipArchive::Entry> entry, QString name)
        : entry_(std::move(entry)), name_(std::move(name)) {}

    std::unique_ptr<ZipArchive::Entry> entry_;
    QString name_;
    QXmlStreamReader xml_;
    bool atEnd_ = false;
    int depth_ = 0;
    bool rootClosed_ = false;
    std::optional<Failure> readFailure_;
};

}  // namespace pelx
