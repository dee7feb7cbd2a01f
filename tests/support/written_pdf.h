#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace mnx {

// A PDF file written byte by byte: pages of the given size in points, each
// with its content stream, and an optional image that every page may draw
// as /Im. Compressed streams are written with FlateDecode.
struct PdfObject {
  QByteArray dictionary;  // without the stream's /Length and /Filter
  QByteArray stream;      // none when empty
  bool compressed = false;
};

inline QByteArray Deflated(const QByteArray& bytes) {
  // qCompress puts the length before the zlib stream.
  return qCompress(bytes, 9).mid(4);
}

inline QByteArray WrittenPdf(const QList<PdfObject>& objects) {
  QByteArray out = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  for (qsizetype i = 0; i < objects.size(); ++i) {
    const PdfObject& o = objects[i];
    offsets << out.size();
    out += QByteArray::number(i + 1) + " 0 obj\n";
    if (o.stream.isNull()) {
      out += o.dictionary + "\nendobj\n";
      continue;
    }
    const QByteArray data = o.compressed ? Deflated(o.stream) : o.stream;
    QByteArray dictionary = o.dictionary;
    dictionary.chop(2);  // ">>"
    dictionary += " /Length " + QByteArray::number(data.size());
    if (o.compressed) dictionary += " /Filter /FlateDecode";
    out += dictionary + " >>\nstream\n" + data + "\nendstream\nendobj\n";
  }
  const qsizetype xref = out.size();
  out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n";
  out += "0000000000 65535 f \n";
  for (const qsizetype offset : offsets) {
    out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) +
         "\n%%EOF\n";
  return out;
}

// Pages of width x height points with these contents; image, when given,
// is object 3 and drawn by name /Im.
inline QByteArray PdfOfPages(double width, double height,
                             const QList<QByteArray>& contents,
                             const PdfObject& image = {},
                             bool compressed = false) {
  QList<PdfObject> objects;
  objects << PdfObject{"<< /Type /Catalog /Pages 2 0 R >>", {}, false};
  const int first = 4;  // pages and their contents from object 4 on
  QByteArray kids;
  for (qsizetype i = 0; i < contents.size(); ++i) {
    kids += QByteArray::number(first + 2 * i) + " 0 R ";
  }
  objects << PdfObject{"<< /Type /Pages /Kids [" + kids + "] /Count " +
                           QByteArray::number(contents.size()) + " >>",
                       {},
                       false};
  objects << (image.dictionary.isEmpty() ? PdfObject{"<< >>", {}, false}
                                         : image);
  const QByteArray box = "[0 0 " + QByteArray::number(width) + " " +
                         QByteArray::number(height) + "]";
  for (qsizetype i = 0; i < contents.size(); ++i) {
    objects << PdfObject{"<< /Type /Page /Parent 2 0 R /MediaBox " + box +
                             " /Resources << /XObject << /Im 3 0 R >> >>" +
                             " /Contents " +
                             QByteArray::number(first + 2 * i + 1) + " 0 R >>",
                         {},
                         false};
    objects << PdfObject{"<< >>", contents[i], compressed};
  }
  return WrittenPdf(objects);
}

}  // namespace mnx
