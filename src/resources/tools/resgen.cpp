// Build-time helper for the program's resources:
//   resgen png <in.svg> <out.png> <size>     renders an SVG drawing to a square PNG
//   resgen pdf <in.html> <out.pdf> <title>    typesets an HTML page into an A4 PDF
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

namespace {

// Returns the exit code for failure, so a caller can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "resgen: %s\n", qPrintable(message));
    return 1;
}

bool ensureFolder(const QString &file)
{
    // mkpath() also succeeds when the folder already exists.
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

int renderPng(const QString &in, const QString &out, int size)
{
    QSvgRenderer renderer(in);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(in));
    // main() converts the size with toInt(), which gives 0 for text that is not a number, so "abc"
    // is refused here as well.
    if (size <= 0)
        return fail(QStringLiteral("bad size %1").arg(size));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Painting has to be finished before the image is converted and saved.
    painter.end();
    // Drawing uses premultiplied alpha, while PNG stores plain colour values, hence the
    // conversion.
    if (!ensureFolder(out) || !image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

int renderPdf(const QString &in, const QString &out, const QString &title)
{
    QFile file(in);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(in));
    const QString html = QString::fromUtf8(file.readAll());
    // The folder must exist before the writer below opens its output in it.
    if (!ensureFolder(out))
        return fail(QStringLiteral("cannot write %1").arg(out));

    QPdfWriter writer(out);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("MVDriver"));
    writer.setResolution(300);
    // Margins of 18 mm leave 174 by 261 mm of the 210 by 297 mm page for text.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    // Relative links in the page resolve against the folder of the HTML file. The closing slash
    // matters: without it the last folder name would be taken for a file and dropped.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(in).absolutePath() + QLatin1Char('/')));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.print(&writer);
    // print() returns no result, so success is judged by the file: a missing or empty one has size
    // 0 and counts as failure.
    return QFileInfo(out).size() > 0 ? 0 : fail(QStringLiteral("empty output %1").arg(out));
}

} // namespace

int main(int argc, char *argv[])
{
    // A build step: never needs (or uses) a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is loaded in this constructor, so the variable has to be set before it.
    // Text layout for the PDF needs the fonts of a GUI application object.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five arguments are the program name, the mode and its three values, so a title with spaces
    // must arrive as one quoted argument.
    if (args.size() == 5 && args.at(1) == QLatin1String("png"))
        return renderPng(args.at(2), args.at(3), args.at(4).toInt());
    if (args.size() == 5 && args.at(1) == QLatin1String("pdf"))
        return renderPdf(args.at(2), args.at(3), args.at(4));
    return fail(QStringLiteral("usage: resgen png <in.svg> <out.png> <size> | pdf <in.html> <out.pdf> <title>"));
}
