/*
 * Checks that errorText turns each caught exception into its whole message, non-ASCII characters
 * included. It also checks that the program's error types derive from one Error base and keep
 * their own accessors. Finally, an accented path must pass through LogError into the file intact
 * when the file is read back with the system codec.
 */
#include "catalogue/catalogue_error.h"
#include "dataset/dataset_error.h"
#include "errorlog/error_log.h"
#include "errors/error.h"

#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace kvr;

namespace {

// The accented letters test that no text is cut short or mangled along the way.
const QString AccentedPath = QStringLiteral("C:/Programmi/Società Però/Q9ZKelvaro.cds");

} // namespace

TEST(ErrorText, EveryExceptionBecomesItsTextWhole)
{
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        QString text;
    };
    // CatalogueError joins path and reason with ": ", and DatasetError's text is the path alone. A
    // standard exception's what() comes back unchanged, non-ASCII bytes included.
    const Case cases[] = {
        {"dataset", [] { throw DatasetError(AccentedPath); }, AccentedPath},
        {"catalogue", [] { throw CatalogueError(AccentedPath, QStringLiteral("è danneggiato")); },
         AccentedPath + QStringLiteral(": è danneggiato")},
        {"standard, UTF-8", [] { throw std::runtime_error("perché"); }, QStringLiteral("perché")},
        {"standard, ASCII", [] { throw std::logic_error("bad nesting"); },
         QStringLiteral("bad nesting")},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            // Reached only when raise returns without throwing.
            ADD_FAILURE() << c.name;
        } catch (const std::exception& error) {
            EXPECT_EQ(errorText(error), c.text) << c.name;
        }
    }
}

TEST(ErrorText, ProgramErrorsShareOneBaseAndKeepTheirAccessors)
{
    try {
        throw CatalogueError(AccentedPath, QStringLiteral("il file è in uso"));
    } catch (const Error& error) {
        // A reference dynamic_cast throws std::bad_cast when the object is not a CatalogueError,
        // and that would fail the test.
        const auto& catalogue = dynamic_cast<const CatalogueError&>(error);
        EXPECT_EQ(catalogue.path(), AccentedPath);
        EXPECT_EQ(catalogue.reason(), QStringLiteral("il file è in uso"));
        // message() on the base gives the same joined text that errorText gives.
        EXPECT_EQ(error.message(), AccentedPath + QStringLiteral(": il file è in uso"));
    }
    try {
        throw DatasetError(AccentedPath);
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), AccentedPath);
    }
}

TEST(ErrorLog, AnAccentedPathReachesTheLogWhole)
{
    QTemporaryDir folder;
    const CatalogueError failure(AccentedPath, QStringLiteral("non è un catalogo"));
    ASSERT_TRUE(LogError(folder.path(), &failure, QStringLiteral("CDSet_Kelvaro FileExists")));

    QFile log(folder.filePath(QStringLiteral("LogError.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The file is decoded with the system codec, so the text must have been written in that
    // encoding; the CRLF ending is checked in the same search.
    QStringDecoder system(QStringConverter::System);
    const QString text = system.decode(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Error Message: ") + AccentedPath +
                              QStringLiteral(": non è un catalogo\r\n")))
        << text.toStdString();
}
