#include "Hilfe.h"

THinweise* Hinweise = nullptr;

THinweise::THinweise() : tk::TForm(Position::Designed, QPoint(192, 107)) {}
