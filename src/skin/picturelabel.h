#pragma once

#include <QString>

#include <memory>

class PictureCache;
class QLabel;

// Shows the picture fileName in label as drawn for the screen the label is on.
// Checked each time the label paints, so that a window moved to a screen of
// another pixel ratio shows that screen's picture.
void showPicture(QLabel *label, std::shared_ptr<PictureCache> pictures, const QString &fileName);
