#pragma once
// View changes without a view matrix: every stored coordinate of both faces is rewritten in place.
// Arrays are walked in one fixed order: outline, top pins, bottom pins, top parts, bottom parts,
// top nails, bottom nails, and the board centre last. These are the only writers of coordinates
// once a board is loaded, and they remake the run bounds and the device places on the same walk.
#include "model/Board.h"
#include "model/ViewState.h"

namespace quillon {

// The zoom is carried out only while the new scale stays strictly between these.
inline constexpr double kMinZoomProduct = 30;
inline constexpr double kMaxZoomProduct = 256000;

// Scales the view by factor about (cx, cy). Returns false, changing nothing, when
// factor x zoomScale would leave the open range (30, 256000). Does not redraw.
bool ZoomAbout(Board& board, ViewState& view, float factor, float cx, float cy);

// Adds (dx, dy) to every stored coordinate and to the centre; the caller redraws.
void panCoordinates(Board& board, ViewState& view, float dx, float dy);

// The factor that brings back the last load's framing in a picture of W x H twips, stored in
// single precision as the zoom takes it.
float zoomToFitFactor(const ViewState& view, float W, float H);

// The pan that puts the centre of the board's extent in the middle of a W x H picture.
float centringPanX(const ViewState& view, float W);
float centringPanY(const ViewState& view, float H);

// View changes made in turn (a turn, a zoom, a pan) carried out in one walk over the records,
// with exactly the values the operations above give one after the other. A search and a fit
// rewrite some hundreds of thousands of coordinates; walking them once saves half the time.
struct ViewSteps {
    bool turn = false;  // TurnBoard about x = W / 2
    float W = 0;
    bool zoom = false;  // ZoomAbout (factor, cx, cy), planned only where ZoomAbout would zoom
    float factor = 1;
    float cx = 0;
    float cy = 0;
    float dx = 0;  // then panCoordinates (dx, dy)
    float dy = 0;

    // Where the steps take a stored point.
    void apply(double& x, double& y) const {
        if (turn) x = double(W) - x;
        if (zoom) {
            x = double(cx) + (x - double(cx)) * double(factor);
            y = double(cy) + (y - double(cy)) * double(factor);
        }
        x += double(dx);
        y += double(dy);
    }
};

// Plans ZoomAbout (factor, cx, cy) as a step: left out when ZoomAbout would refuse it.
void planZoom(ViewSteps& steps, const ViewState& view, float factor, float cx, float cy);

// Carries the steps out on every record and the centre, and on showingTop and zoomScale as the
// operations would. Does not redraw.
void applyViewSteps(Board& board, ViewState& view, const ViewSteps& steps);

// ZoomToFit's zoom and its centring pan, as steps.
ViewSteps fitSteps(const ViewState& view, float W, float H);
// Makes the records' device places for the picture the board is drawn on, when they were made
// for another or not at all; the view transforms keep them from then on. Changes no coordinate.
// (Places written by hand drop their set's device places, which is then drawn from its
// coordinates until the next view change.)
void setDeviceFrame(Board& board, const ViewState& view, const DeviceFrame& frame);

// Mirrors the view about x = W / 2 and shows the other face. Does not redraw.
void TurnBoard(Board& board, ViewState& view, float W);

// A quarter turn counter-clockwise on screen about the display origin: (x, y) -> (y, -x).
// Exact, so four of them give back every stored value. Does not redraw or re-centre.
void RotateBoard(Board& board, ViewState& view);

}  // namespace quillon
