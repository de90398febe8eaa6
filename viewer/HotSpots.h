#pragma once

#include <QString>

// What a link in a topic page stands for, decided from the link exactly as the page writes it,
// before the pane follows it. Names taken from links never leave their folder.
enum class THotSpotKind {
  BigPicture,    // "$name": a picture in the images folder, shown in a window of its own
  Video,         // a link whose extension is ".flv", played in the video window
  Browser,       // an "http:" or "https:" address, opened in the user's browser
  IndexHeading,  // "*n": heading n of the topic index opens or closes
  Page,          // anything else: the pane loads the page, which may select a mechanism
  BadHeading,    // "*" followed by something that is not a number: a conversion error
};

struct THotSpot {
  THotSpotKind Kind = THotSpotKind::Page;
  // BigPicture: the picture file; empty when the link names no usable file.
  QString File;
  // IndexHeading: the heading's number.
  int Heading = -1;

  // Whether the pane must not follow the link itself.
  bool Handled() const { return Kind != THotSpotKind::Page; }
};

// HtmlDir is the folder of the topic pages; big pictures come from its "images" folder.
THotSpot ClassifyHotSpot(const QString &Src, const QString &HtmlDir);

// A video link: "width, height, full screen, loop, file.flv", blanks ignored; a bare file name
// stands for 640 x 520.
struct TVideoLink {
  int Width = 640, Height = 520;
  QString FullScreen = "0", Loop = "0";
  // The video in VideoDir; empty when the link names no usable file.
  QString File;
};
TVideoLink ParseVideoLink(const QString &Link, const QString &VideoDir);
