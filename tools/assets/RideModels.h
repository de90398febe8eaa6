#pragma once

#include "tools/assets/MeshBuilder.h"

#include <QImage>

// The ride models, each as a mesh in the frame its scene puts it in, with its texture: a 4 x 4
// cell atlas (Atlas.h) whose cells the mesh maps. Where a scene loads one model under several
// pictures, the picture takes the livery's number, counted from 1. Given mostPixels, a mesh is cut
// for a view farther out (TMeshBuilder).

// Y-up, facing -x: the roundabout horse, swan and chicken, on the origin their poles and riders
// are placed from.
TMeshBuilder RoundaboutHorseMesh(float mostPixels = 0);
QImage RoundaboutHorsePicture();
TMeshBuilder SwanMesh(float mostPixels = 0);
QImage SwanPicture();
TMeshBuilder ChickenMesh(float mostPixels = 0);
QImage ChickenPicture();
// Z-up, facing +x, +y towards the carousel's axis: the carousel horse, in three liveries.
TMeshBuilder CarouselHorseMesh(float mostPixels = 0);
QImage CarouselHorsePicture(int livery);
// Y-up, standing on the origin, head towards +x.
TMeshBuilder DragonMesh(float mostPixels = 0);
QImage DragonPicture();

// Y-up, along x: the pirate ship (pivot 4.5 above its origin), the speedway car (nose towards
// -x, in six liveries), the mini-wheel gondola (hanging from its pivot at the origin, in five
// liveries) and the palm tree (standing on the origin).
TMeshBuilder ShipMesh(float mostPixels = 0);
QImage ShipPicture();
TMeshBuilder CarMesh(float mostPixels = 0);
QImage CarPicture(int livery);
TMeshBuilder MiniGondolaMesh(float mostPixels = 0);
QImage MiniGondolaPicture(int livery);
TMeshBuilder PalmMesh(float mostPixels = 0);
QImage PalmPicture();
// Z-up, along x, bow towards -x: the flying boat (hung at its origin), the boat's carved head
// (0.75 above the boat's origin), the galleon (standing on its origin) and the balloon basket.
TMeshBuilder FlyingBoatMesh(float mostPixels = 0);
QImage FlyingBoatPicture();
TMeshBuilder BoatHeadMesh(float mostPixels = 0);
QImage BoatHeadPicture();
TMeshBuilder GalleonMesh(float mostPixels = 0);
QImage GalleonPicture();
TMeshBuilder BasketMesh(float mostPixels = 0);
QImage BasketPicture();
