// Geocentric Cartesian coordinates and the seven-parameter transformation.
#pragma once

#include "constants.h"

namespace Geoid {

// Latitude, longitude (radians) and ellipsoidal height (m) to geocentric
// X, Y, Z (m) on ellipsoid ell.
void Geo2XYZ(double phi, double lambda, double h, const Ellipsoid& ell, double& X, double& Y,
             double& Z);

// Seven-parameter similarity transformation in the coordinate-frame
// convention, the scale applied to the rotated vector.
void Helmert7(double X, double Y, double Z, const ShiftParameters& p, double& X2, double& Y2,
              double& Z2);

// Geocentric X, Y, Z to latitude, longitude (radians) and height (m) on ell:
// a fixed number of latitude passes from the start latitude phi0, no
// convergence test.
void XYZ2Geo(double X, double Y, double Z, const Ellipsoid& ell, double phi0, int passes,
             double& phi, double& lambda, double& h);

}  // namespace Geoid
