#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The skin's pictures from the Graphics folder, decoded once and kept. Names
// are matched without regard to case, so "Pencil.ico" finds pencil.ico. A
// picture that is missing or cannot be decoded is remembered as a null pixmap
// and not looked for again: the folder does not change while the program runs.
//
// On a screen of more than one device pixel per pixel (150 %, 200 %) a picture
// is its twin at twice the size, carrying a device pixel ratio of 2, drawn in
// the same place and size; a picture the program did not install itself (one
// a school put in its place) has no twin and is shown as it is.
class PictureCache
{
public:
    // twinsFolder holds the twins, named by pictureTwinPath.
    explicit PictureCache(QString dataDir, QString twinsFolder = {});

    QString dataDir() const { return m_dataDir; }

    // The picture as drawn on a screen of devicePixelRatio (a widget's
    // devicePixelRatioF(), read when it paints, so that a window moved to
    // another screen gets that screen's pictures).
    QPixmap picture(const QString &fileName, qreal devicePixelRatio = 1.0);

    // How many pictures have been looked for in the Graphics folder so far.
    int filesRead() const { return m_filesRead; }

private:
    struct Picture
    {
        QPixmap installed;
        QString twinPath;
        QPixmap twin;
        bool twinRead = false;
    };

    Picture &entry(const QString &fileName);

    QString m_dataDir;
    QString m_twinsFolder;
    QHash<QString, Picture> m_pictures;
    int m_filesRead = 0;
};
