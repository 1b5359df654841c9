-- config.dat: Settings of the insurance application.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "config" (
  "NAME"               VARCHAR(40),
  "VALUE"              VARCHAR(200)
);

INSERT INTO "config" VALUES ('DBVERSION', '12');
INSERT INTO "config" VALUES ('COMPANY', 'СК «Надёжная защита»');
INSERT INTO "config" VALUES ('COUNTRY', 'UA');
