-- emails.dat: E-mail addresses of clients.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "emails" (
  "ID"                 INTEGER,
  "EMAIL"              VARCHAR(80),
  "CLIENTID"           INTEGER
);

CREATE UNIQUE INDEX "emails$" ON "emails" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('emails$', '', 1, 1, 3);
CREATE UNIQUE INDEX "emails$EMAIL" ON "emails" ("EMAIL");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('emails$EMAIL', 'EMAIL', 2, 0, 3);

INSERT INTO "emails" VALUES (1, 's.kovalenko@example.com', 1);
