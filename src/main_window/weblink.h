#pragma once

#include <functional>

class QUrl;

// How opening a web page in the pupil's browser went.
enum class WebLinkResult {
    Opened,
    NoBrowser, // nothing on the system opens web pages
    Failed,    // a browser is there but would not start
};

// Opens url in the system's browser and tells how it went, once it is known:
// the opener (xdg-open) starts at once, and only its end says whether a
// browser was found, so told may come after the call returns.
void openWebLink(const QUrl &url, std::function<void(WebLinkResult)> told);
