-- towns.dat: Towns with their registration zone.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "towns" (
  "NAME"               VARCHAR(80),
  "REGION"             VARCHAR(80),
  "ZONE"               INTEGER
);

INSERT INTO "towns" VALUES ('Киев', 'Киевская', 1);
INSERT INTO "towns" VALUES ('Харьков', 'Харьковская', 2);
INSERT INTO "towns" VALUES ('Одесса', 'Одесская', 2);
INSERT INTO "towns" VALUES ('Борисполь', 'Киевская', 3);
INSERT INTO "towns" VALUES ('Умань', 'Черкасская', 4);
