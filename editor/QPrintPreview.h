#pragma once

#include "platform/print/PrntPrevFrm.h"

class TQEDataMod;

// The question editor's print preview: the shared HTML preview with the editor's toolbar order
// and pictures, closing once the pages have gone to the printer.
class TPrompts;

class TQPrntPrevFrm : public TPrntPrevFrm {
  Q_OBJECT

public:
  TQPrntPrevFrm(THtmlPane *Pane, TPrompts &Prompts, const THtmlPrintOptions &Options, const TQEDataMod &DataMod);
};
