#pragma once

#include <QIcon>
#include <QString>

// What the program carries of its skin besides the pictures it installs in the
// Graphics folder (drawn by quorvale-skin --twins at build time).
namespace SkinExtras {

// The folder of the pictures' twins at twice the size, named by
// pictureTwinPath (course/picturetable.h).
QString twinsFolder();

// The windows' icon at every size from 16 to 256 pixels: the application's
// icon from the icon theme when it is installed there (named as the desktop
// entry), else the one carried here.
QIcon windowIcon();

} // namespace SkinExtras
