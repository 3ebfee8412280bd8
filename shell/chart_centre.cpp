// The radian, sine and cosine forms of the chart centre.
#include <cmath>

#include "shell/chart_settings.h"

void settings_derive_centre(ChartSettings* s) {
    s->centerRARad = s->centerRA * kRadPerDeg;
    s->centerDeclRad = s->centerDecl * kRadPerDeg;
    s->sinCenterDecl = std::sin(s->centerDeclRad);
    s->cosCenterDecl = std::cos(s->centerDeclRad);
    s->finderCenterRARad = s->centerRARad;
    s->finderCenterDeclRad = s->centerDeclRad;
    s->finderSinDecl = s->sinCenterDecl;
    s->finderCosDecl = s->cosCenterDecl;
}
