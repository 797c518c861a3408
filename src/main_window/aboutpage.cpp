/*
 * Builds a fixed-layout About page in which every child sits at absolute coordinates inside a
 * 401-pixel-wide column. A shared helper centres the text labels. Three underlined, focusable link
 * labels forward their clicks as the page's signals. The pupils link starts hidden until
 * offerPupils shows it, and focusStops hands the links to the owning window for its tab order.
 */
#include "aboutpage.h"

#include "skin/accessiblerole.h"
#include "skin/clickablelabel.h"
#include "skin/labelelision.h"
#include "skin/nameplaces.h"
#include "skin/picturebox.h"

#include <QLabel>
#include <QSysInfo>

// Kept static so that both the link caption here, which shows the host, and Contents::OpenWebPage
// take the same address.
QUrl AboutPage::makerPage()
{
    return QUrl(QStringLiteral("https://www.quorvale.example/"));
}

AboutPage::AboutPage(std::shared_ptr<PictureCache> pictures, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Body_About"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    // Every horizontal position derives from this width; the logo's left edge is (401 - 204) / 2 =
    // 98.
    const int width = 401;
    auto *logo = new PictureBox(pictures, this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPicture(QStringLiteral("Logo.gif"));
    logo->setGeometry((width - 204) / 2, 28, 204, 23);

    // Each label spans the column less 16 pixels on both sides, wraps its text, and is returned
    // for further styling.
    const auto centred = [&](const QString &text, int y, int height) {
        auto *label = new QLabel(text, this);
        label->setGeometry(16, y, width - 32, height);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    };

    m_programName = centred(QString(), 72, NamePlaces::AboutNameSize.height());
    // The helper's width is replaced by the full AboutNameSize so the name label matches its set
    // size.
    m_programName->resize(NamePlaces::AboutNameSize);
    m_programName->setObjectName(QStringLiteral("ProgramName"));
    m_programName->setFont(NamePlaces::aboutNameFont());
    QPalette darkBlue = m_programName->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_programName->setPalette(darkBlue);

    // The system the program runs on, as the system names itself where the
    // name fits the line ("For Debian GNU/Linux 12 (bookworm)"), else its kind.
    QString platform = QSysInfo::prettyProductName();
    // An empty name, one longer than 40 characters, or "unknown" falls back to the kernel type,
    // with "linux" capitalised.
    if (platform.isEmpty() || platform.size() > 40 || platform == u"unknown")
        platform = QSysInfo::kernelType() == u"linux" ? QStringLiteral("Linux") : QSysInfo::kernelType();
    centred(tr("For %1").arg(platform), 124, 16)->setObjectName(QStringLiteral("lblPlatform"));

    const auto makeLink = [&](const QString &name, const QString &text, const QString &hint, int y) {
        auto *link = new ClickableLabel(this);
        link->setObjectName(name);
        link->setText(text);
        link->setHint(hint);
        link->setFocusable(true);
        setAccessibleRole(link, QAccessible::Link);
        link->setCursor(Qt::PointingHandCursor);
        QFont underlined = link->font();
        underlined.setUnderline(true);
        link->setFont(underlined);
        QPalette linkColour = link->palette();
        linkColour.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(linkColour);
        // Room for the focus ring around the text, not over it.
        link->setMargin(3);
        // Sizing comes after the font and margin are set, so the width includes the underlined
        // text plus 3 pixels on each side.
        link->adjustSize();
        // Centred horizontally and lifted by the margin so the text's top lands on y; a 150-pixel
        // label gets x = (401 - 150) / 2 = 125.
        link->move((width - link->width()) / 2, y - link->margin());
        return link;
    };
    m_link = makeLink(QStringLiteral("lbl_QVURL"), makerPage().host(), tr("Go to Quorvale home page"), 152);
    connect(m_link, &ClickableLabel::clicked, this, &AboutPage::linkClicked);
    m_pupils = makeLink(QStringLiteral("lblPupils"), tr("Pupils on this computer"),
                        tr("Who is practising: open, add, rename or remove a pupil"), 174);
    // Stays hidden until offerPupils(true) is called.
    m_pupils->hide();
    connect(m_pupils, &ClickableLabel::clicked, this, &AboutPage::pupilsClicked);
    m_help = makeLink(QStringLiteral("lblHelp"), tr("Help for pupils and parents"),
                      tr("Open the guide: choosing and answering papers, marking, keys, backing up (F1)"), 280);
    connect(m_help, &ClickableLabel::clicked, this, &AboutPage::helpClicked);

    QLabel *notice = centred(
        tr("Warning: this program is protected by copyright law. Copying or distributing it, or any "
           "part of it, without the permission of its maker may result in severe civil and criminal "
           "penalties."),
        200, 64);
    QPalette grey = notice->palette();
    grey.setColor(QPalette::WindowText, QColor(80, 80, 80));
    notice->setPalette(grey);

    auto *version = new QLabel(tr("Version %1").arg(QStringLiteral("2.0")), this);
    version->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Anchored at the bottom right: x = 401 - 160 = 241 and y = 377 - 28 = 349.
    version->setGeometry(width - 160, 377 - 28, 144, 16);
}

void AboutPage::setProgramName(const QString &name)
{
    // The name is set through LabelElision rather than setText, so it is fitted to the label.
    LabelElision::setText(m_programName, name);
}

void AboutPage::offerPupils(bool offered)
{
    m_pupils->setVisible(offered);
}

QList<QWidget *> AboutPage::focusStops() const
{
    // The order follows the links from top to bottom (152, 174, 280); the pupils link is included
    // even while hidden.
    return {m_link, m_pupils, m_help};
}
