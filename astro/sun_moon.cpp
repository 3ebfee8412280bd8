// The Sun and the Moon: the classical theory of the Sun, the lunar series in
// years from 1975, the observer's place, and the aberration and nutation
// steps applied to the Moon.
#include "astro/sun_moon.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kRadPerArcsec = kRadPerDeg / 3600.0;

// One row of the planetary perturbations of the Sun: the argument is
// d = j g + i M (degrees; g the Sun's mean anomaly, M that of the planet),
// each used pair adds C cos(theta - d) to longitude (arc seconds), log10 R
// (units of 1e-9) or latitude (arc seconds).
struct SunPerturbation {
    int16_t planet;  // 1 Mercury .. 5 Saturn; -9999 closes the table
    int16_t flags;   // 0x40 longitude pair used, 0x08 radius pair, 0x01 latitude pair
    int16_t j;
    int16_t i;
    float lonC, lonTheta;
    float radC, radTheta;
    float latC, latTheta;
};

constexpr int16_t kUseLongitude = 0x40;
constexpr int16_t kUseRadius = 0x08;
constexpr int16_t kUseLatitude = 0x01;
constexpr int16_t kEndOfTable = -9999;

// The eleven largest rows are those of the classical theory; the others were
// fitted to a modern ephemeris over 1900-2100 by
// tools/series/fit_sun_moon_series.py (arguments of the same form, the
// strongest kept: Mercury 4, Venus 40, Mars 45, Jupiter 21, Saturn 11 rows).
const SunPerturbation kSunPerturbations[] = {
    // Mercury
    {1, 0x48, 4, -1, 0.05f, 23.871f, 11.0f, 292.34f, 0.0f, 0.0f},
    {1, 0x48, 3, -1, 0.017f, 34.013f, 21.0f, 294.01f, 0.0f, 0.0f},
    {1, 0x48, 1, -1, 0.013f, 237.886f, 27.0f, 335.661f, 0.0f, 0.0f},
    {1, 0x48, 2, -1, 0.008f, 209.962f, 13.0f, 130.096f, 0.0f, 0.0f},
    // Venus
    {2, 0x49, 2, -2, 5.526f, 148.313f, 6842.0f, 58.318f, 0.012f, 327.82f},
    {2, 0x49, 3, -2, 2.497f, 315.943f, 869.0f, 226.7f, 0.069f, 302.99f},
    {2, 0x49, 4, -3, 1.559f, 345.253f, 1497.0f, 255.25f, 0.21f, 330.63f},
    {2, 0x49, 1, -1, 4.838f, 299.102f, 2359.0f, 209.08f, 0.007f, 113.82f},
    {2, 0x49, 5, -3, 1.01f, 316.915f, 195.0f, 49.212f, 0.003f, 304.03f},
    {2, 0x49, 3, -3, 0.653f, 177.823f, 1044.0f, 87.702f, 0.006f, 344.63f},
    {2, 0x48, 4, -4, 0.21f, 206.118f, 377.0f, 116.258f, 0.0f, 0.0f},
    {2, 0x49, 6, -4, 0.155f, 346.244f, 97.0f, 256.682f, 0.008f, 352.41f},
    {2, 0x49, 5, -4, 0.145f, 195.275f, 198.0f, 105.387f, 0.03f, 180.29f},
    {2, 0x49, 7, -5, 0.143f, 182.104f, 165.0f, 92.893f, 0.02f, 189.57f},
    {2, 0x49, 8, -5, 0.141f, 5.257f, 30.0f, 263.236f, 0.002f, 336.51f},
    {2, 0x49, 12, -8, 0.136f, 250.509f, 137.0f, 163.526f, 0.013f, 8.07f},
    {2, 0x49, 1, -2, 0.115f, 149.178f, 158.0f, 58.51f, 0.023f, 354.18f},
    {2, 0x49, 2, -1, 0.074f, 207.309f, 69.0f, 347.426f, 0.09f, 272.92f},
    {2, 0x48, 5, -5, 0.085f, 235.589f, 163.0f, 145.506f, 0.0f, 0.0f},
    {2, 0x49, 4, -2, 0.079f, 4.182f, 91.0f, 98.299f, 0.014f, 309.95f},
    {2, 0x49, 0, -1, 0.075f, 295.825f, 94.0f, 204.759f, 0.029f, 325.45f},
    {2, 0x48, 6, -6, 0.039f, 264.79f, 80.0f, 174.393f, 0.0f, 0.0f},
    {2, 0x49, 6, -5, 0.037f, 223.538f, 60.0f, 133.232f, 0.008f, 209.05f},
    {2, 0x48, 5, -2, 0.025f, 201.348f, 30.0f, 266.738f, 0.0f, 0.0f},
    {2, 0x49, 9, -6, 0.025f, 45.004f, 25.0f, 318.681f, 0.002f, 45.76f},
    {2, 0x48, 7, -7, 0.02f, 293.08f, 42.0f, 203.475f, 0.0f, 0.0f},
    {2, 0x49, 7, -6, 0.015f, 252.788f, 26.0f, 164.075f, 0.003f, 237.66f},
    {2, 0x49, 2, -3, 0.013f, 175.309f, 20.0f, 86.481f, 0.011f, 23.38f},
    {2, 0x49, 8, -6, 0.012f, 239.888f, 17.0f, 150.982f, 0.002f, 232.16f},
    {2, 0x48, 8, -8, 0.011f, 322.153f, 23.0f, 232.605f, 0.0f, 0.0f},
    {2, 0x48, 9, -5, 0.018f, 266.62f, 19.0f, 343.258f, 0.0f, 0.0f},
    {2, 0x49, 6, -3, 0.01f, 234.622f, 9.0f, 317.0f, 0.005f, 114.22f},
    {2, 0x48, 6, -2, 0.01f, 223.349f, 8.0f, 279.981f, 0.0f, 0.0f},
    {2, 0x48, 7, -4, 0.007f, 341.126f, 5.0f, 79.371f, 0.0f, 0.0f},
    {2, 0x49, 3, -1, 0.007f, 252.018f, 13.0f, 339.176f, 0.004f, 74.72f},
    {2, 0x49, 8, -7, 0.006f, 279.939f, 13.0f, 191.432f, 0.002f, 266.86f},
    {2, 0x48, 9, -9, 0.006f, 352.041f, 13.0f, 261.733f, 0.0f, 0.0f},
    {2, 0x49, 3, -4, 0.004f, 196.029f, 6.0f, 109.272f, 0.006f, 52.67f},
    {2, 0x48, 10, -7, 0.004f, 220.069f, 5.0f, 139.776f, 0.0f, 0.0f},
    {2, 0x40, 11, -8, 0.004f, 256.155f, 0.0f, 0.0f, 0.0f, 0.0f},
    {2, 0x48, 10, -10, 0.004f, 21.53f, 8.0f, 290.971f, 0.0f, 0.0f},
    {2, 0x48, 9, -8, 0.004f, 308.84f, 7.0f, 215.276f, 0.0f, 0.0f},
    {2, 0x40, 11, -7, 0.003f, 56.049f, 0.0f, 0.0f, 0.0f, 0.0f},
    {2, 0x01, 4, -5, 0.0f, 0.0f, 0.0f, 0.0f, 0.003f, 81.43f},
    // Mars
    {3, 0x49, -2, 2, 2.043f, 343.888f, 2057.0f, 253.828f, 0.009f, 258.35f},
    {3, 0x49, -1, 2, 1.77f, 200.402f, 151.0f, 295.0f, 0.003f, 110.03f},
    {3, 0x48, -2, 4, 0.574f, 332.137f, 106.0f, 69.417f, 0.0f, 0.0f},
    {3, 0x49, -3, 4, 0.517f, 104.777f, 494.0f, 15.235f, 0.008f, 353.9f},
    {3, 0x49, -2, 3, 0.425f, 339.051f, 215.0f, 249.293f, 0.003f, 242.41f},
    {3, 0x49, -1, 1, 0.272f, 217.482f, 148.0f, 127.655f, 0.002f, 132.08f},
    {3, 0x49, -3, 5, 0.204f, 100.673f, 88.0f, 10.781f, 0.002f, 4.06f},
    {3, 0x49, -5, 8, 0.206f, 9.826f, 239.0f, 279.333f, 0.014f, 69.81f},
    {3, 0x49, -4, 6, 0.153f, 228.435f, 138.0f, 138.505f, 0.003f, 134.5f},
    {3, 0x48, -3, 3, 0.129f, 294.072f, 168.0f, 203.615f, 0.0f, 0.0f},
    {3, 0x48, -4, 7, 0.107f, 222.592f, 39.0f, 131.539f, 0.0f, 0.0f},
    {3, 0x48, -3, 6, 0.101f, 97.234f, 27.0f, 189.447f, 0.0f, 0.0f},
    {3, 0x49, -4, 5, 0.085f, 56.683f, 107.0f, 326.176f, 0.002f, 314.85f},
    {3, 0x49, -4, 8, 0.083f, 135.569f, 27.0f, 229.194f, 0.008f, 89.32f},
    {3, 0x49, -6, 8, 0.07f, 224.376f, 91.0f, 160.155f, 0.003f, 254.38f},
    {3, 0x48, -5, 9, 0.062f, 345.445f, 18.0f, 255.051f, 0.0f, 0.0f},
    {3, 0x49, 0, 1, 0.049f, 258.812f, 29.0f, 344.011f, 0.004f, 347.07f},
    {3, 0x49, -1, 4, 0.052f, 240.794f, 57.0f, 326.32f, 0.006f, 222.45f},
    {3, 0x49, -5, 7, 0.047f, 177.655f, 58.0f, 86.566f, 0.002f, 76.9f},
    {3, 0x48, -3, 2, 0.041f, 343.791f, 51.0f, 253.766f, 0.0f, 0.0f},
    {3, 0x48, -4, 4, 0.035f, 71.173f, 49.0f, 340.138f, 0.0f, 0.0f},
    {3, 0x48, -6, 9, 0.027f, 301.205f, 32.0f, 210.741f, 0.0f, 0.0f},
    {3, 0x49, 0, 2, 0.025f, 124.145f, 26.0f, 210.683f, 0.007f, 163.02f},
    {3, 0x48, -7, 8, 0.025f, 189.061f, 17.0f, 129.235f, 0.0f, 0.0f},
    {3, 0x48, -5, 6, 0.021f, 187.637f, 30.0f, 96.122f, 0.0f, 0.0f},
    {3, 0x48, -6, 10, 0.02f, 107.587f, 17.0f, 13.042f, 0.0f, 0.0f},
    {3, 0x48, -7, 11, 0.017f, 20.468f, 17.0f, 292.617f, 0.0f, 0.0f},
    {3, 0x49, -1, 3, 0.009f, 7.959f, 7.0f, 86.148f, 0.002f, 104.75f},
    {3, 0x49, -2, 1, 0.008f, 217.335f, 9.0f, 129.21f, 0.002f, 88.25f},
    {3, 0x48, -5, 5, 0.007f, 170.185f, 12.0f, 85.367f, 0.0f, 0.0f},
    {3, 0x48, -6, 7, 0.006f, 303.322f, 10.0f, 213.924f, 0.0f, 0.0f},
    {3, 0x48, -2, 5, 0.004f, 41.426f, 5.0f, 142.649f, 0.0f, 0.0f},
    {3, 0x48, -7, 10, 0.004f, 69.912f, 7.0f, 329.696f, 0.0f, 0.0f},
    {3, 0x48, -8, 11, 0.003f, 99.62f, 8.0f, 27.366f, 0.0f, 0.0f},
    {3, 0x48, -4, 3, 0.004f, 280.588f, 6.0f, 187.617f, 0.0f, 0.0f},
    {3, 0x48, -2, 6, 0.004f, 86.534f, 4.0f, 173.691f, 0.0f, 0.0f},
    {3, 0x48, -7, 9, 0.003f, 63.061f, 5.0f, 333.43f, 0.0f, 0.0f},
    {3, 0x48, 1, 1, 0.003f, 318.231f, 4.0f, 39.386f, 0.0f, 0.0f},
    {3, 0x48, -6, 6, 0.002f, 301.937f, 5.0f, 212.71f, 0.0f, 0.0f},
    {3, 0x40, -8, 8, 0.002f, 171.031f, 0.0f, 0.0f, 0.0f, 0.0f},
    {3, 0x48, -8, 12, 0.002f, 193.041f, 4.0f, 95.561f, 0.0f, 0.0f},
    {3, 0x40, -8, 10, 0.002f, 204.357f, 0.0f, 0.0f, 0.0f, 0.0f},
    {3, 0x40, -3, 7, 0.002f, 256.803f, 0.0f, 0.0f, 0.0f, 0.0f},
    {3, 0x40, -5, 4, 0.002f, 55.768f, 0.0f, 0.0f, 0.0f, 0.0f},
    {3, 0x40, -9, 11, 0.002f, 359.119f, 0.0f, 0.0f, 0.0f, 0.0f},
    // Jupiter
    {4, 0x49, -2, 2, 2.731f, 87.145f, 4026.0f, 357.108f, 0.003f, 75.01f},
    {4, 0x49, -1, 2, 1.61f, 109.493f, 1459.0f, 19.467f, 0.162f, 83.95f},
    {4, 0x49, 0, 1, 2.6f, 263.217f, 244.0f, 338.6f, 0.015f, 353.86f},
    {4, 0x49, -1, 1, 7.208f, 179.532f, 7067.0f, 89.545f, 0.019f, 96.41f},
    {4, 0x49, -2, 3, 0.48f, 78.108f, 745.0f, 346.207f, 0.01f, 344.89f},
    {4, 0x49, -1, 3, 0.42f, 94.589f, 436.0f, 2.044f, 0.035f, 111.37f},
    {4, 0x48, -3, 3, 0.164f, 182.819f, 265.0f, 85.996f, 0.0f, 0.0f},
    {4, 0x49, -2, 1, 0.163f, 198.769f, 208.0f, 112.29f, 0.005f, 3.95f},
    {4, 0x49, 0, 3, 0.105f, 198.94f, 33.0f, 289.6f, 0.011f, 167.38f},
    {4, 0x49, -2, 4, 0.082f, 78.607f, 114.0f, 348.75f, 0.002f, 350.22f},
    {4, 0x49, 0, 2, 0.074f, 254.615f, 7.0f, 260.753f, 0.005f, 291.36f},
    {4, 0x48, -3, 2, 0.069f, 81.211f, 104.0f, 350.482f, 0.0f, 0.0f},
    {4, 0x49, 1, 1, 0.068f, 277.841f, 75.0f, 8.087f, 0.022f, 78.07f},
    {4, 0x48, -3, 4, 0.044f, 168.142f, 76.0f, 78.965f, 0.0f, 0.0f},
    {4, 0x49, -1, 4, 0.021f, 89.905f, 14.0f, 359.614f, 0.002f, 65.85f},
    {4, 0x48, -4, 4, 0.016f, 258.722f, 29.0f, 169.0f, 0.0f, 0.0f},
    {4, 0x48, -2, 5, 0.009f, 70.37f, 14.0f, 340.803f, 0.0f, 0.0f},
    {4, 0x48, -3, 5, 0.007f, 168.395f, 13.0f, 75.52f, 0.0f, 0.0f},
    {4, 0x48, -4, 3, 0.006f, 176.115f, 8.0f, 71.868f, 0.0f, 0.0f},
    {4, 0x48, -4, 5, 0.006f, 258.784f, 10.0f, 168.598f, 0.0f, 0.0f},
    {4, 0x48, -1, 5, 0.004f, 107.033f, 4.0f, 25.339f, 0.0f, 0.0f},
    // Saturn
    {5, 0x49, -1, 1, 0.419f, 100.58f, 429.0f, 10.6f, 0.008f, 84.25f},
    {5, 0x48, 0, 1, 0.309f, 269.566f, 6.0f, 353.221f, 0.0f, 0.0f},
    {5, 0x48, -2, 2, 0.108f, 290.716f, 162.0f, 200.836f, 0.0f, 0.0f},
    {5, 0x49, -1, 2, 0.096f, 292.592f, 95.0f, 202.771f, 0.033f, 299.48f},
    {5, 0x48, 0, 2, 0.031f, 286.098f, 5.0f, 4.175f, 0.0f, 0.0f},
    {5, 0x48, -2, 3, 0.02f, 290.571f, 30.0f, 200.259f, 0.0f, 0.0f},
    {5, 0x40, 0, 3, 0.017f, 185.642f, 0.0f, 0.0f, 0.0f, 0.0f},
    {5, 0x49, -1, 3, 0.017f, 274.387f, 18.0f, 180.811f, 0.005f, 307.25f},
    {5, 0x49, 1, 1, 0.016f, 295.703f, 17.0f, 20.428f, 0.004f, 132.8f},
    {5, 0x49, 1, 2, 0.012f, 68.203f, 13.0f, 147.574f, 0.003f, 12.97f},
    {5, 0x49, -1, 5, 0.011f, 352.438f, 10.0f, 260.684f, 0.004f, 209.64f},
    {kEndOfTable, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};

// Lunar series terms A sin(B + C a), a in Julian years from 1975 January 1,
// 0h; A and B in degrees, C in degrees a year. A = -9999 closes a table.
struct LunarTermF {
    float a, b, c;
};
struct LunarTermD {
    float a, b;
    double c;
};
constexpr float kEndOfSeries = -9999.0f;

// The leading terms of each table are those of the classical series; the
// others are terms of the classical lunar theory whose amplitudes and phases
// were fitted to a modern ephemeris over 1900-2100 by
// tools/series/fit_sun_moon_series.py. Beside each, its argument: multiples
// of the Moon's mean elongation D, the Sun's mean anomaly M, the Moon's mean
// anomaly Mp and argument of latitude F, the node Om, and the Venus (A1),
// Jupiter (A2) and A3 arguments of the classical long-period terms. The
// longitude includes the nutation in longitude.
// Corrections inside the argument of the anomaly term.
const LunarTermF kMoonAnomaly[] = {
    {0.004f, 93.8f, -1.33f},
    {0.002f, 248.6f, -19.34f},
    {0.0212f, 86.08f, -38.6827465f},  // +2Om
    {0.0056f, 205.755f, 2.63698f},  // +2A1
    {kEndOfSeries, 0.0f, 0.0f},
};
// Corrections inside the argument of the principal latitude term.
const LunarTermF kMoonLatitudeArgument[] = {
    {0.0267f, 68.64f, -19.341f},
    {0.0167f, 33.789f, -38.6827465f},  // +2Om
    {0.0039f, 121.895f, 1.31849f},  // +1A1
    {0.0003f, 319.374f, -58.0241198f},  // +3Om
    {0.0024f, 18.585f, 2.63698f},  // +2A1
    {kEndOfSeries, 0.0f, 0.0f},
};
const LunarTermD kMoonLongitude[] = {
    {1.274f, 107.248f, -4133.3536},
    {0.6583f, 51.668f, 8905.3422},
    {0.2136f, 317.831f, 9543.9773},
    {0.1856f, 176.531f, 359.9905},
    {0.1143f, 292.46f, 9664.040387},  // +2F
    {0.0588f, 93.784f, -638.6350158},  // +2D -2Mp
    {0.0571f, 76.198f, 3773.3631119},  // +2D -1M -1Mp
    {0.0533f, 30.595f, 13677.3308782},  // +2D +1Mp
    {0.0457f, 55.109f, 8545.3517432},  // +2D -1M
    {0.0409f, 197.592f, -4411.9981277},  // +1M -1Mp
    {0.0347f, 25.817f, 4452.6711234},  // +1D
    {0.0304f, 155.469f, 5131.979135},  // +1M +1Mp
    {0.0153f, 299.172f, -758.6981401},  // +2D -2F
    {0.0125f, 271.348f, 14436.0290184},  // +1Mp +2F
    {0.011f, 226.498f, -4892.0517557},  // +1Mp -2F
    {0.0107f, 124.406f, 13038.6958624},  // +4D -1Mp
    {0.01f, 296.68f, 14315.965894},  // +3Mp
    {0.0085f, 145.56f, 8266.7072311},  // +4D -2Mp
    {0.0079f, 249.298f, 4493.3441192},  // +2D +1M -1Mp
    {0.0068f, 228.15f, 9265.3327506},  // +2D +1M
    {0.0051f, 46.865f, -319.3175079},  // +1D -1Mp
    {0.005f, 202.048f, 4812.6616271},  // +1D +1M
    {0.0049f, 86.963f, 1.31849},  // +1A1
    {0.0041f, 34.142f, 13317.3403746},  // +2D -1M +1Mp
    {0.004f, 9.416f, 18449.3195096},  // +2D +2Mp
    {0.0039f, 103.431f, 17810.6844938},  // +4D
    {0.0037f, 115.201f, -5410.6236471},  // +2D -3Mp
    {0.0029f, 67.732f, -19.3413733},  // +1Om
    {0.0027f, 219.005f, -9183.986759},  // +1M -2Mp
    {0.0026f, 5.07f, 13797.3940026},  // +2D -1Mp +2F
    {0.0024f, 97.289f, -998.6255195},  // +2D -1M -2Mp
    {0.0024f, 4.931f, 9224.6597548},  // +1D +1Mp
    {0.0022f, 58.775f, 8185.3612395},  // +2D -2M
    {0.0021f, 134.351f, 9903.9677664},  // +1M +2Mp
    {0.0021f, 173.064f, 719.9810074},  // +2M
    {0.002f, 80.239f, 3413.3726082},  // +2D -2M -1Mp
    {0.0018f, 98.198f, 4013.2904912},  // +2D +1Mp -2F
    {0.0016f, 344.307f, 18569.3826339},  // +2D +2F
    {0.0012f, 127.547f, 12678.7053588},  // +4D -1M -1Mp
    {0.0012f, 286.499f, -4810.7057641},  // +2D +2M -1Mp -2F
    {0.0011f, 243.724f, 4733.2714986},  // +2D +2M +1Mp -2F
    {0.0011f, 250.309f, 19208.0176497},  // +2Mp +2F
    {0.0009f, 98.596f, 8586.024739},  // +3D -1Mp
    {0.0008f, 206.655f, 14037.3213819},  // +2D +1M +1Mp
    {0.0008f, 150.191f, 7906.7167274},  // +4D -1M -2Mp
    {0.0007f, 91.01f, -278.6445121},  // +2D +1M -2Mp
    {0.0007f, 193.949f, -4052.007624},  // +2M -1Mp
    {0.0007f, 245.474f, 4853.3346229},  // +2D +2M -1Mp
    {0.0006f, 303.332f, -1118.6886438},  // +2D -1M -2F
    {0.0005f, 82.317f, 22582.6731251},  // +4D +1Mp
    {0.0005f, 275.793f, 19087.9545254},  // +4Mp
    {0.0005f, 106.408f, 17450.6939901},  // +4D -1M
    {0.0005f, 68.307f, -5091.3061392},  // +1D -2Mp
    {0.0004f, 26.244f, -120.0631243},  // +2Mp -2F
    {0.0004f, 99.593f, 4792.6429},  // +1A2
    {0.0004f, 115.288f, -398.7076364},  // +2D +1M -2F
    {0.0004f, 179.323f, 9584.6502585},  // +1D +1M +1Mp
    {0.0003f, 164.359f, 3494.7185998},  // +4D -3Mp
    {0.0003f, 120.058f, 3814.0361077},  // +3D -2Mp
    {0.0003f, 154.196f, 5491.9696387},  // +2M +1Mp
    {0.0003f, 11.241f, 18089.3290059},  // +2D -1M +2Mp
    {0.0001f, 351.587f, -38.7171328},  // +2D +2M -2F
    {kEndOfSeries, 0.0f, 0.0},
};
const LunarTermD kMoonLatitude[] = {
    {0.2806f, 215.147f, 9604.0088},
    {0.2777f, 77.316f, 60.0316},
    {0.1732f, 4.563f, -4073.322},
    {0.0554f, 308.976f, 8965.3738091},  // +2D -1Mp +1F
    {0.0463f, 196.522f, -698.666578},  // +2D -1Mp -1F
    {0.0326f, 287.908f, 13737.3624404},  // +2D +1F
    {0.0172f, 194.038f, 14375.9974562},  // +2Mp +1F
    {0.0093f, 154.319f, 8845.3106847},  // +2D +1Mp -1F
    {0.0088f, 81.634f, 4711.9570692},  // +2Mp -1F
    {0.0082f, 178.925f, 3713.3315497},  // +2D -1M -1F
    {0.0043f, 217.539f, -5470.6552093},  // +2D -2Mp -1F
    {0.0042f, 266.94f, 18509.3510717},  // +2D +1Mp +1F
    {0.0034f, 351.835f, 4433.3125571},  // +2D +1M -1F
    {0.0025f, 311.997f, 8605.3833054},  // +2D -1M -1Mp +1F
    {0.0022f, 291.137f, 13377.3719367},  // +2D -1M +1F
    {0.0021f, 199.943f, -1058.6570816},  // +2D -1M -1Mp -1F
    {0.0019f, 321.21f, -9244.0183212},  // +1M -1Mp -1F
    {0.0018f, 247.978f, 8206.6756689},  // +4D -1Mp -1F
    {0.0018f, 52.228f, 5192.0106972},  // +1M +1F
    {0.0017f, 168.877f, 14496.0605805},  // +3F
    {0.0016f, 74.178f, 420.0220658},  // +1M -1Mp +1F
    {0.0015f, 262.208f, 9284.6913169},  // +1D +1F
    {0.0015f, 31.28f, 9963.9993285},  // +1M +1Mp +1F
    {0.0014f, 278.799f, 299.9589415},  // +1M +1Mp -1F
    {0.0014f, 300.599f, -4472.0296898},  // +1M -1F
    {0.0013f, 149.968f, -379.3490701},  // +1D -1F
    {0.0011f, 284.585f, 4812.66484},  // +1A3
    {0.0011f, 172.695f, 19147.9860875},  // +3Mp +1F
    {0.001f, 226.427f, 12978.6643003},  // +4D -1F
    {0.0008f, 1.238f, 17870.7160559},  // +4D -1Mp +1F
    {0.0008f, 350.093f, -9724.0719492},  // +1Mp -3F
    {0.0007f, 92.521f, 4793.3030607},  // +2D +2M -1F
    {0.0007f, 338.535f, -4870.7373263},  // +2D +2M -3F
    {0.0007f, 20.911f, 13098.7274246},  // +4D -2Mp +1F
    {0.0006f, 62.383f, -5590.7183336},  // +2D -3F
    {0.0006f, 132.891f, 13617.2993161},  // +2D +2Mp -1F
    {0.0005f, 158.732f, 8485.320181},  // +2D -1M +1Mp -1F
    {0.0005f, 149.15f, 4193.3851777},  // +2D -2Mp +1F
    {0.0004f, 60.515f, 9483.9457005},  // +3Mp -1F
    {0.0004f, 237.417f, -10242.6438406},  // +2D -3Mp -1F
    {0.0004f, 244.218f, 23281.3397031},  // +2D +2Mp +1F
    {0.0004f, 126.642f, 9325.3643127},  // +2D +1M -1Mp +1F
    {0.0003f, 102.718f, 14097.3529441},  // +2D +1M +1F
    {0.0003f, 339.933f, 22642.7046873},  // +4D +1F
    {0.0003f, 269.539f, 18149.3605681},  // +2D -1M +1Mp +1F
    {0.0003f, 181.137f, 3353.341046},  // +2D -2M -1F
    {kEndOfSeries, 0.0f, 0.0},
};
// Parallax terms are A cos(B + C a).
const LunarTermF kMoonParallax[] = {
    {0.0518f, 338.92f, 4771.99f},
    {0.0095f, 287.2f, -4133.35f},
    {0.0078f, 51.7f, 8905.34f},
    {0.0028f, 317.84f, 9543.9772627f},  // +2Mp
    {0.0009f, 30.651f, 13677.3308782f},  // +2D +1Mp
    {0.0005f, 55.065f, 8545.3517432f},  // +2D -1M
    {0.0004f, 75.157f, 3773.3631119f},  // +2D -1M -1Mp
    {0.0003f, 18.639f, -4411.9981277f},  // +1M -1Mp
    {kEndOfSeries, 0.0f, 0.0f},
};

// Arguments here stay below 1e7 degrees, where sin and cos of the radian
// value lose nothing that matters (1e-11 rad).
double sin_deg(double deg) { return std::sin(deg * kRadPerDeg); }
double cos_deg(double deg) { return std::cos(deg * kRadPerDeg); }
double sin_arcsec(double s) { return std::sin(std::fmod(s, 1296000.0) * kRadPerArcsec); }
double cos_arcsec(double s) { return std::cos(std::fmod(s, 1296000.0) * kRadPerArcsec); }

template <typename Term>
double sine_series(const Term* t, double years) {
    double sum = 0.0;
    for (; t->a != kEndOfSeries; ++t)
        sum += static_cast<double>(t->a) * sin_deg(static_cast<double>(t->b) + static_cast<double>(t->c) * years);
    return sum;
}

// The pairs of the perturbation table as C cos(theta) and C sin(theta), so
// that a row costs one sine and cosine of its argument:
// C cos(theta - d) = (C cos theta) cos d + (C sin theta) sin d.
struct PerturbationTerms {
    double lonCos, lonSin, radCos, radSin, latCos, latSin;
};
constexpr int kSunPerturbationRows = sizeof(kSunPerturbations) / sizeof(kSunPerturbations[0]);

const PerturbationTerms* perturbation_terms() {
    static const auto* terms = [] {
        static PerturbationTerms t[kSunPerturbationRows];
        for (int k = 0; k < kSunPerturbationRows; ++k) {
            const SunPerturbation& row = kSunPerturbations[k];
            auto split = [](float c, float theta, double* cc, double* cs) {
                *cc = c * cos_deg(theta);
                *cs = c * sin_deg(theta);
            };
            split(row.flags & kUseLongitude ? row.lonC : 0.0f, row.lonTheta, &t[k].lonCos, &t[k].lonSin);
            split(row.flags & kUseRadius ? row.radC : 0.0f, row.radTheta, &t[k].radCos, &t[k].radSin);
            split(row.flags & kUseLatitude ? row.latC : 0.0f, row.latTheta, &t[k].latCos, &t[k].latSin);
        }
        return t;
    }();
    return terms;
}

// Mean obliquity of the ecliptic of date in degrees, centuries from 1900.
double obliquity_deg(double t) { return 23.452294 - 0.0130125 * t - 1.64e-06 * t * t + 5.03e-07 * t * t * t; }

double centuries_1900(JulianDay jd) { return (jd - 2415020.0) / 36525.0; }

}  // namespace

void sun_position(JulianDay jd, Vec3* rect, SunPolar* polar) {
    const double t = centuries_1900(jd);
    const double t2 = t * t, t3 = t2 * t;

    // Mean longitude and the long-period arguments (degrees).
    const double meanLongitude = 1006908.04 + 129602768.13 * t + 1.089 * t2;
    const double a1 = 57.24 + 150.27 * t;
    const double a2 = 231.19 + 20.2 * t;
    const double a3 = 31.8 + 119.0 * t;
    const double a4 = 315.6 + 893.3 * t;
    const double longPeriodA1 = (1.882 - 0.016 * t) * sin_deg(a1);

    // Mean anomaly with its long-period terms; arc seconds, and degrees.
    const double g = 1290513.0 + 129596579.1 * t - 0.54 * t2 - 0.012 * t3 + longPeriodA1 + 6.4 * sin_deg(a2) +
                     0.266 * sin_deg(a3);
    const double gDeg = g / 3600.0;

    const double centre = (6910.057 - 17.242 * t - 0.052 * t2) * sin_deg(gDeg) +
                          (72.339 - 0.361 * t) * sin_deg(2.0 * gDeg) + (1.05 - 0.008 * t) * sin_deg(3.0 * gDeg) +
                          0.017 * sin_deg(4.0 * gDeg);
    const double longPeriod = longPeriodA1 + 6.4 * sin_deg(a2) + 0.266 * sin_deg(a3) + 0.202 * sin_deg(a4);

    // Planetary perturbations.
    double planetAnomaly[6];
    planetAnomaly[0] = 0.0;
    planetAnomaly[1] = 102.2 + 149472.35 * t;
    planetAnomaly[2] = 212.45 + 58517.493 * t;
    planetAnomaly[3] = 319.58 + 19139.977 * t;
    planetAnomaly[4] = 225.28 + 3034.583 * t + (0.332 - 0.0015 * t) * sin_deg(133.91 + 38.394 * t);
    planetAnomaly[5] = 175.6 + 1221.794 * t;
    for (double& m : planetAnomaly) m = std::fmod(m, 360.0);
    const double gReduced = std::fmod(gDeg, 360.0);
    const PerturbationTerms* terms = perturbation_terms();
    double pLon = 0.0, pRad = 0.0, pLat = 0.0;
    for (int k = 0; kSunPerturbations[k].planet != kEndOfTable; ++k) {
        const SunPerturbation& row = kSunPerturbations[k];
        const double d = (row.j * gReduced + row.i * planetAnomaly[row.planet]) * kRadPerDeg;
        const double cd = std::cos(d), sd = std::sin(d);
        const PerturbationTerms& c = terms[k];
        pLon += c.lonCos * cd + c.lonSin * sd;
        pRad += c.radCos * cd + c.radSin * sd;
        pLat += c.latCos * cd + c.latSin * sd;
    }

    // Perturbations by the Moon (the Earth's place about the Earth-Moon
    // barycentre). Arguments in arc seconds.
    const double dd = 1262654.95 + 1602961611.18 * t - 5.17 * t2 + 0.0068 * t3;
    const double l = 1065976.59 + 1717915856.79 * t + 33.09 * t2 + 0.0518 * t3;
    const double f = 40503.2 + 1739527290.54 * t - 11.56 * t2 - 0.0012 * t3;
    const double u = 73848.25 + 136565679.36 * t - 6.391 * t2 - 0.008 * t3;
    const double lunarLon = 6.454 * sin_arcsec(dd) + 0.013 * sin_arcsec(3.0 * dd) + 0.177 * sin_arcsec(dd + l) -
                            0.424 * sin_arcsec(dd - l) + 0.039 * sin_arcsec(3.0 * dd - l) - 0.064 * sin_arcsec(dd + g) +
                            0.172 * sin_arcsec(dd - g) - 0.013 * sin_arcsec(dd - l - g) - 0.013 * sin_arcsec(2.0 * u);
    const double lunarRad = 13360.0 * cos_arcsec(dd) + 30.0 * cos_arcsec(3.0 * dd) + 370.0 * cos_arcsec(dd + l) -
                            1330.0 * cos_arcsec(dd - l) + 80.0 * cos_arcsec(3.0 * dd - l) - 140.0 * cos_arcsec(dd + g) +
                            360.0 * cos_arcsec(dd - g) - 30.0 * cos_arcsec(dd - l - g) + 30.0 * cos_arcsec(2.0 * u);
    const double lunarLat = 0.576 * sin_arcsec(f) + 0.016 * sin_arcsec(f + l) - 0.047 * sin_arcsec(f - l) +
                            0.021 * sin_arcsec(f - 2.0 * u) + 0.005 * sin_arcsec(f - 2.0 * u - l) +
                            0.005 * sin_arcsec(f + g) + 0.005 * sin_arcsec(f - g);

    const double lambda =
        std::fmod(meanLongitude + centre + longPeriod + pLon + lunarLon, 1296000.0) / 3600.0 * kRadPerDeg;
    const double beta = (pLat + lunarLat) / 3600.0 * kRadPerDeg;
    const double logR = (30570.0 - 150.0 * t) + (-7274120.0 + 18150.0 * t + 60.0 * t2) * cos_deg(gDeg) +
                        (-91380.0 + 460.0 * t) * cos_deg(2.0 * gDeg) + (-1450.0 + 10.0 * t) * cos_deg(3.0 * gDeg) -
                        20.0 * cos_deg(4.0 * gDeg) + pRad + lunarRad;
    const double radius = std::pow(10.0, logR * 1e-9);

    if (polar != nullptr) {
        polar->lambda = lambda < 0.0 ? lambda + kTwoPi : lambda;
        polar->beta = beta;
        polar->radius = radius;
    }
    if (rect != nullptr) {
        const double eps = (84428.26 - 46.845 * t - 0.0059 * t2 + 0.00181 * t3) / 3600.0 * kRadPerDeg;
        const double ce = std::cos(eps), se = std::sin(eps);
        const double cb = std::cos(beta), sb = std::sin(beta);
        const double cl = std::cos(lambda), sl = std::sin(lambda);
        rect->x = radius * cb * cl;
        rect->y = radius * (ce * cb * sl - se * sb);
        rect->z = radius * (se * cb * sl + ce * sb);
    }
}

Vec3 precess_date_to_b1950(JulianDay jd, double x, double y, double z) {
    const double t = (jd - kJdB1950) / 36524.22;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const double m11 = 1.0 - 0.0002969571 * t2 - 1.311e-07 * t3 + 1.46e-08 * t4;
    const double m12 = 0.0223494065 * t + 6.7631e-06 * t2 - 2.2082e-06 * t3 - 1.7e-09 * t4 + 1e-10 * t5;
    const double m13 = 0.0097169024 * t - 2.0653e-06 * t2 - 9.613e-07 * t3 + 1e-10 * t4;
    const double m21 = -0.0223494065 * t - 6.7632e-06 * t2 + 2.2083e-06 * t3 + 1.5e-09 * t4 - 1e-10 * t5;
    const double m22 = 1.0 - 0.000249748 * t2 - 1.512e-07 * t3 + 1.22e-08 * t4;
    const double m23 = -0.0001085835 * t2 + 8.9e-09 * t3 + 5.4e-09 * t4;
    const double m31 = -0.0097169024 * t + 2.0653e-06 * t2 + 9.613e-07 * t3 + 3e-10 * t4;
    const double m32 = -0.0001085835 * t2 - 2.84e-08 * t3 + 5.3e-09 * t4;
    const double m33 = 1.0 - 4.72091e-05 * t2 + 2.01e-08 * t3 + 2.3e-09 * t4;
    return Vec3{m11 * x + m12 * y + m13 * z, m21 * x + m22 * y + m23 * z, m31 * x + m32 * y + m33 * z};
}

void sun_vector_b1950(JulianDay jd, Vec3* rect, SunPolar* polar) {
    Vec3 v;
    sun_position(jd, &v, polar);
    if (rect != nullptr) *rect = precess_date_to_b1950(jd, v.x, v.y, v.z);
}

void moon_ecliptic(JulianDay jd, double* lambda, double* beta, double* parallax) {
    const double a = (jd - 2442412.5) / 365.25;
    const double s1 = sine_series(kMoonAnomaly, a);
    const double s2 = sine_series(kMoonLatitudeArgument, a);
    double lon = 124.8754 + 4812.67881 * a + 1.978e-07 * a * a + 1.833e-12 * a * a * a +
                 6.2887 * sin_deg(338.915 + 4771.9886 * a + s1) + sine_series(kMoonLongitude, a);
    lon = std::fmod(lon, 360.0);
    if (lon < 0.0) lon += 360.0;
    const double lat = 5.1282 * sin_deg(236.231 + 4832.0202 * a + s2) + sine_series(kMoonLatitude, a);
    double par = 0.0;
    for (const LunarTermF* t = kMoonParallax; t->a != kEndOfSeries; ++t)
        par += static_cast<double>(t->a) * cos_deg(static_cast<double>(t->b) + static_cast<double>(t->c) * a);
    *lambda = lon * kRadPerDeg;
    *beta = lat * kRadPerDeg;
    *parallax = 0.016592845198710092 + par * kRadPerDeg;
}

Vec3 observer_offset(double eastLongitude, double latitude, double height, JulianDay jd) {
    // C = 1 / sqrt(cos^2 phi + (1 - f)^2 sin^2 phi) and S = (1 - f)^2 C as
    // their series to f^3.
    const double f = kEarthFlattening;
    const double f2 = f * f, f3 = f2 * f;
    const double c2 = std::cos(2.0 * latitude), c4 = std::cos(4.0 * latitude), c6 = std::cos(6.0 * latitude);
    const double bigC = 1.0 + f * (1.0 - c2) / 2.0 + f2 * (5.0 / 16.0 - c2 / 2.0 + 3.0 * c4 / 16.0) +
                        f3 * (7.0 / 32.0 - 27.0 * c2 / 64.0 + 9.0 * c4 / 32.0 - 5.0 * c6 / 64.0);
    const double bigS = 1.0 - f * (3.0 + c2) / 2.0 + f2 * (5.0 / 16.0 + c2 / 2.0 + 3.0 * c4 / 16.0) +
                        f3 * (3.0 / 32.0 + 5.0 * c2 / 64.0 - 3.0 * c4 / 32.0 - 5.0 * c6 / 64.0);
    const double h = kHeightFactorPerMetre * height;
    const double s = std::sin(kEarthRadiusAtOneAuRad);
    const double theta = greenwich_sidereal_angle(jd) + eastLongitude;
    const double cp = std::cos(latitude), sp = std::sin(latitude);
    return Vec3{-s * (bigC + h) * cp * std::cos(theta), -s * (bigC + h) * cp * std::sin(theta),
                -s * (bigS + h) * sp};
}

void moon_position(JulianDay jd, JulianDay equinoxJd, const ObserverSite& site, double* ra, double* dec,
                   double* sigma) {
    double lambda, beta, parallax;
    moon_ecliptic(jd, &lambda, &beta, &parallax);
    const double cb = std::cos(beta);
    Vec3 v = ecliptic_to_equatorial(jd, cb * std::cos(lambda), cb * std::sin(lambda), std::sin(beta));
    const double distance = kEarthRadiusKm / std::sin(parallax) / kKmPerAu;
    // The observer's offset is on the equator of date: add it before the
    // vector is carried to the requested equinox.
    const Vec3 o = observer_offset(site.longitude, site.latitude, site.height, jd);
    v.x = v.x * distance + o.x;
    v.y = v.y * distance + o.y;
    v.z = v.z * distance + o.z;
    v = precession_rotate(jd, equinoxJd, v.x, v.y, v.z);
    double a, d, r;
    vector_to_spherical(v.x, v.y, v.z, &a, &d, &r);
    while (a < 0.0) a += kTwoPi;
    *ra = a;
    *dec = d;
    *sigma = std::asin(kEarthRadiusAu / r);
}

void aberration_correction(JulianDay jd, double ra, double dec, double* outRa, double* outDec) {
    const double eps = obliquity_deg(centuries_1900(jd)) * kRadPerDeg;
    // L: the Sun's geocentric longitude of the date, so the step takes the
    // annual aberration out (with the Earth's heliocentric longitude it would
    // put it in). The stars are plotted at their mean places, which carry no
    // aberration; the Moon seen among them is displaced by the same annual
    // aberration as they are, so removing it keeps the Moon where it stands
    // relative to the stars (an occultation is drawn where it happens).
    SunPolar sun;
    sun_position(jd, nullptr, &sun);
    const double sl = std::sin(sun.lambda), cl = std::cos(sun.lambda);
    const double ce = std::cos(eps), te = std::tan(eps);
    const double sa = std::sin(ra), ca = std::cos(ra);
    const double sd = std::sin(dec), cd = std::cos(dec);
    const double k = kAberrationConstantRad;
    *outRa = ra + k * (ce * cl * ca + sl * sa) / cd;
    *outDec = dec + k * (ce * cl * (te * cd - sa * sd) + sl * ca * sd);
}

void nutation_correction(JulianDay jd, double ra, double dec, double* outRa, double* outDec) {
    const double eps = obliquity_deg(centuries_1900(jd)) * kRadPerDeg;
    const double d = jd - 2415020.0;
    const double node = 259.183275 - 0.0529539222 * d + 1.557e-12 * d * d + 4.6e-20 * d * d * d;
    const double dpsi = -0.004786111111111112 * sin_deg(node) * kRadPerDeg;
    const double deps = 0.0025583333333333335 * cos_deg(node) * kRadPerDeg;
    const double se = std::sin(eps), ce = std::cos(eps);
    const double sa = std::sin(ra), ca = std::cos(ra);
    const double td = std::tan(dec);
    *outRa = ra - ((ce + se * sa * td) * dpsi - ca * td * deps);
    *outDec = dec - (se * ca * dpsi + sa * deps);
}

void sun_for_display(JulianDay jd, double* ra, double* dec, double* radius) {
    Vec3 v;
    SunPolar polar;
    sun_position(jd, &v, &polar);
    v = precession_rotate(jd, kJdB1950, v.x, v.y, v.z);
    double a = std::atan2(v.y, v.x);
    while (a < 0.0) a += kTwoPi;
    *ra = a;
    *dec = std::atan2(v.z, std::hypot(v.x, v.y));
    *radius = polar.radius;
}

void moon_for_display(JulianDay jd, const ObserverSite& site, double* ra, double* dec, double* sigma) {
    double a, d;
    moon_position(jd, kJdB1950, site, &a, &d, sigma);
    aberration_correction(jd, a, d, &a, &d);
    nutation_correction(jd, a, d, &a, &d);
    while (a < 0.0) a += kTwoPi;
    while (a >= kTwoPi) a -= kTwoPi;
    *ra = a;
    *dec = d;
}

double moon_semi_diameter(double sigma) { return std::asin(kMoonToEarthRadius * std::sin(sigma)); }

double sun_semi_diameter(double radiusAu) { return std::asin(kSunSemiDiameterAtOneAuRad / radiusAu); }
