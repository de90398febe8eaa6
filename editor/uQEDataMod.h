#pragma once

#include <QIcon>
#include <QList>

// The toolbar pictures of the question editor, 24 x 24, drawn in one style.
class TQEDataMod {
public:
  // Places in Buttons24; the print preview's are fixed (Print 7, Previous 10, Next 11,
  // Close 12, Zoom 13).
  enum TButton {
    OpenImage,
    SaveImage,
    NewImage,
    EditImage,
    UpdateImage,
    CancelImage,
    PreviewImage,
    PrintImage,
    UpImage,
    DownImage,
    PreviousImage,
    NextImage,
    CloseImage,
    ZoomImage,
    DeleteImage,
    AddPicImage,
    ClearPicImage,
    ButtonCount
  };

  TQEDataMod();

  const QList<QIcon> &Buttons24() const { return FButtons24; }
  QIcon Button(TButton index) const { return FButtons24.value(index); }

private:
  QList<QIcon> FButtons24;
};
