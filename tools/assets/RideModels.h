#pragma once

#include "tools/assets/MeshBuilder.h"

#include <QImage>

// The ride models, each as a mesh in the frame its scene puts it in, with its texture: a 4 x 4
// cell atlas (Atlas.h) whose cells the mesh maps. Where a scene loads one model under several
// pictures, the picture takes the livery's number, counted from 1.

// Y-up, facing -x: the roundabout horse, swan and chicken, on the origin their poles and riders
// are placed from.
TMeshBuilder RoundaboutHorseMesh();
QImage RoundaboutHorsePicture();
TMeshBuilder SwanMesh();
QImage SwanPicture();
TMeshBuilder ChickenMesh();
QImage ChickenPicture();
// Z-up, facing +x, +y towards the carousel's axis: the carousel horse, in three liveries.
TMeshBuilder CarouselHorseMesh();
QImage CarouselHorsePicture(int livery);
// Y-up, standing on the origin, head towards +x.
TMeshBuilder DragonMesh();
QImage DragonPicture();

// Y-up, along x: the pirate ship (pivot 4.5 above its origin), the speedway car (nose towards
// -x, in six liveries), the mini-wheel gondola (hanging from its pivot at the origin, in five
// liveries) and the palm tree (standing on the origin).
TMeshBuilder ShipMesh();
QImage ShipPicture();
TMeshBuilder CarMesh();
QImage CarPicture(int livery);
TMeshBuilder MiniGondolaMesh();
QImage MiniGondolaPicture(int livery);
TMeshBuilder PalmMesh();
QImage PalmPicture();
// Z-up, along x, bow towards -x: the flying boat (hung at its origin), the boat's carved head
// (0.75 above the boat's origin), the galleon (standing on its origin) and the balloon basket.
TMeshBuilder FlyingBoatMesh();
QImage FlyingBoatPicture();
TMeshBuilder BoatHeadMesh();
QImage BoatHeadPicture();
TMeshBuilder GalleonMesh();
QImage GalleonPicture();
TMeshBuilder BasketMesh();
QImage BasketPicture();
