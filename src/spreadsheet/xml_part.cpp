/*
 * Feeds a zip entry to QXmlStreamReader in pieces and hands out its tokens one at a time. The
 * reader is asked first, and a further piece is fetched only when it runs dry, as it does on the
 * first call. Callers loop until the end or Invalid and then ask finished() whether the part was
 * whole.
 */
#include "spreadsheet/xml_part.h"

using namespace Qt::StringLiterals;

namespace pelx {

Expected<std::unique_ptr<XmlPart>> XmlPart::open(const ZipArchive& archive, const QString& name) {
    Expected<std::unique_ptr<ZipArchive::Entry>> entry = archive.entry(name);
    if (!entry) return entry.failure();
    return std::unique_ptr<XmlPart>(new XmlPart(std::move(entry.value()), name));
}

QXmlStreamReader::TokenType XmlPart::next() {
    for (;;) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::StartElement) ++depth_;
        if (token == QXmlStreamReader::EndElement && --depth_ == 0) rootClosed_ = true;
        // A premature end is the one error the reader recovers from, once addData gives it more.
        if (token != QXmlStreamReader::Invalid ||
            xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return token;
        // Whatever may follow the root element is of no interest.
        if (rootClosed_) return QXmlStreamReader::EndDocument;
        if (atEnd_) return token;
        Expected<QByteArray> piece = entry_->read();
        if (!piece) {
            readFailure_ = piece.failure();
            atEnd_ = true;
            return QXmlStreamReader::Invalid;
        }
        if (piece->isEmpty()) atEnd_ = true;
        xml_.addData(*piece);
    }
}

Result XmlPart::finished() const {
    // Comes first, since a failed read also leaves the reader with a premature end, which would
    // hide the cause.
    if (readFailure_) return *readFailure_;
    if (xml_.hasError() && !rootClosed_)
        return Failure{u"文件中的%1不是完好的XML（第%2行）：%3"_s.arg(name_)
                           .arg(xml_.lineNumber())
                           .arg(xml_.errorString())};
    return {};
}

}  // namespace pelx
