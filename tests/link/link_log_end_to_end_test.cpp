// The link's log, captured over whole transfers against a simulated panel: what a user's log
// tells of a transfer that failed, and that no password or code ever reaches it.

#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include "protocol/link_log.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace kvr;
using kvr::test::LinkRig;
using kvr::test::PanelResponder;

namespace {

constexpr int UsersCodesSection = 4; // login, status, then the users' codes
constexpr int FirstCodesRequest = 4; // after the login and the three status blocks

const QString Password = QStringLiteral("482915");
const QString UserCode = QStringLiteral("730519");

// The lines the link logs while it lives, with every level of the log on.
class CapturedLinkLog
{
public:
    CapturedLinkLog()
    {
        lines_.clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& message) {
                if (QLatin1String(context.category) == QLatin1String("kvr.link"))
                    lines_ << message;
            });
        QLoggingCategory::setFilterRules(QStringLiteral("kvr.link=true"));
    }
    ~CapturedLinkLog()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
    }
    CapturedLinkLog(const CapturedLinkLog&) = delete;
    CapturedLinkLog& operator=(const CapturedLinkLog&) = delete;

    const QStringList& lines() const { return lines_; }

private:
    static inline QStringList lines_;
    QtMessageHandler previous_;
};

QString hexPairs(const QString& text)
{
    return QString::fromLatin1(text.toLatin1().toHex(' ').toUpper());
}

} // namespace

TEST(LinkLog, IsOffUnlessTurnedOn)
{
    EXPECT_FALSE(kvrLink().isInfoEnabled());
    EXPECT_FALSE(kvrLink().isDebugEnabled());
}

// A refused login and a read of the users' codes that meets silence halfway: the log names the
// transfer's start and end, the exchange that failed and why, and every frame, with the password
// and the codes as "**".
TEST(LinkLog, TellsHowATransferFailedWithoutAPasswordOrACode)
{
    const QByteArray codes = UserCode.toLatin1().repeated(66); // in every slot of the 11 blocks
    struct Case
    {
        const char* name;
        QString panelPassword;
        std::function<void(PanelResponder&)> fault;
        QStringList expected;
        int codeReplies;
    };
    const Case cases[] = {
        {"refused login",
         QStringLiteral("000000"),
         [](PanelResponder&) {},
         {QStringLiteral("transfer of section 4 from the panel begins"),
          QStringLiteral("part 0 block 0 read: refused by the panel"),
          QStringLiteral("transfer of section 4 ends: failed")},
         0},
        {"silence at the third block of codes",
         Password,
         [](PanelResponder& panel) { panel.stallFromRequest(FirstCodesRequest + 2); },
         {QStringLiteral("transfer of section 4 from the panel begins"),
          QStringLiteral("part 28 block 2 read: no valid reply"),
          QStringLiteral("transfer of section 4 ends: failed")},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.serveLayoutBlockSizes();
        rig.dm.CDSet_Kelvaro.edit();
        rig.dm.field(u"CDSet_Kelvaro_PswTeleGestione").setAsString(Password);
        rig.dm.CDSet_Kelvaro.post();
        rig.panel.setPassword(c.panelPassword.toLatin1());
        rig.panel.setPartImage(28, codes);
        c.fault(rig.panel);

        const CapturedLinkLog log;
        ASSERT_TRUE(rig.run(UsersCodesSection, 0));

        const QStringList frames =
            log.lines().filter(QRegularExpression(QStringLiteral("^(TX|RX) ")));
        QStringList told = log.lines();
        told.removeIf([&](const QString& line) { return frames.contains(line); });
        EXPECT_EQ(told, c.expected);
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_TRUE(frames.first().contains(
            QRegularExpression(QStringLiteral("^TX 02 00 06 00 00( \\*\\*){6} [0-9A-F]{2} 03$"))))
            << frames.first().toStdString();
        const QRegularExpression codeReply(
            QStringLiteral("^RX 02 00 24 0[0-9A-F] 1C( \\*\\*){36} [0-9A-F]{2} 03$"));
        EXPECT_EQ(frames.filter(codeReply).size(), c.codeReplies)
            << frames.join(u'\n').toStdString();
        for (const QString& secret : {Password, UserCode})
            for (const QString& line : log.lines())
                EXPECT_FALSE(line.contains(secret) || line.contains(hexPairs(secret)))
                    << line.toStdString();
    }
}
